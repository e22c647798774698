// The busy indicator shown while requests run, counted so nested shows need as many hides.
#pragma once

#include "engine/base/Object.h"

class WKActivityIndicator : public engine::Object {
public:
    // The one indicator, made on first use with a count of 0.
    static WKActivityIndicator* sharedIndicator();
    // Destroys the indicator; harmless when none exists.
    static void killInstance();

    WKActivityIndicator();
    bool init();

    // One more busy request; `immediately` shows the spinner at once instead of after a delay.
    void show(bool immediately);
    // One request fewer (never below 0); at 0 the indicator hides.
    void hide();

    // Busy requests counted now; the indicator is visible while it is above 0.
    int getCount() const { return count_; }
    bool isShowing() const { return count_ > 0; }

private:
    int count_ = 0;
};
