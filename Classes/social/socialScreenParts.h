// What the mail and legion screens offer the folders below them: the write-mail panel a page's
// control opens by its layout name.
#pragma once

// Fills the lower folders' entries for the social screens; the shell calls it once at start-up.
void registerSocialScreenParts();
