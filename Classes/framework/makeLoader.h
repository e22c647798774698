// The one way a loader class's `loader()` makes its instance: a new loader handed to the
// autorelease pool, as the loader library expects.
#pragma once

template <typename Loader>
Loader* makeLoader()
{
    auto* made = new Loader();
    made->autorelease();
    return made;
}
