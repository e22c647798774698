// A mail row whose text may carry a link to a battle report: the link is taken out of the text
// and its target handed to the row's controls as "type" and "param".
#pragma once

#include "framework/WKSubView.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKZhanbaoMailCell : public WKSubView {
public:
    // Null when the view does not initialise.
    static WKZhanbaoMailCell* create();
    const char* getClassName() const override;

    // Rebinds the controls with a copy of the record that has "have_zhangbao" ("1" when
    // "content" held a link), "type" and "param" (only when the link's target gives two plain
    // integers), and "content" without the link and its first "<br>". The record itself is
    // never changed, so showing it again gives the same row.
    void reloadControls(engine::Dictionary* record) override;

    // The link target of an anchor element: the text between the first double quote and the
    // quote just before the first ">"; empty when ">" does not come later than that.
    static std::string linkTarget(const std::string& element);
};
