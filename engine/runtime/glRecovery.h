// What the game calls when the GL context is recreated; headless each call is only counted.
#pragma once

namespace engine {

class DrawPrimitives {
public:
    static void init();
    static int initCount();
};

class GLStateCache {
public:
    static void invalidate();
    static int invalidateCount();
};

class ShaderCache {
public:
    static void reloadDefaultShaders();
    static int reloadCount();
};

}  // namespace engine
