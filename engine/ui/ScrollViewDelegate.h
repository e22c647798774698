// What a scroll view tells its delegate: every change of its offset and of its zoom.
#pragma once

namespace engine {

class ScrollView;

// Both answers do nothing by default.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate();
    virtual void scrollViewDidScroll(ScrollView* view);
    virtual void scrollViewDidZoom(ScrollView* view);
};

}  // namespace engine
