// The content of a list row that shows the list's selection itself (the generals' card and the
// cards built on it): the vertical list marks its chosen row through it.
#pragma once

class WKSelectableCard {
public:
    virtual ~WKSelectableCard() = default;
    virtual void hideSelect() = 0;
    virtual void showSelect() = 0;
};
