// Scale factors that fit the 960 x 640 design to the window, capped on physically large
// screens. Each call reads the window size and the screen density afresh.
#pragma once

// Fits the design inside the window by its limiting side; when that side of the screen is
// longer than 17 cm, the design's side measures 15 cm instead (popup panels).
float getPanelWinScaleSize();
// Makes the design cover the whole window (full-screen backgrounds).
float getMaxWinScaleSize();
// Fits the design inside the window, capped at 17.3 cm of design width (maps, battles).
float getMinWinScaleSize();
// Horizontal and vertical pixel ratios, each capped at 17.3 cm.
float getWinScaleX();
float getWinScaleY();
// Enlarges a map zoom value on screens narrower than 16 cm.
float getSceneWinScaleSize(float s);
// The chat panel's scale: window height over design height.
float getChatScale();
