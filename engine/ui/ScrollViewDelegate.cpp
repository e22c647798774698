#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

ScrollViewDelegate::~ScrollViewDelegate() = default;

void ScrollViewDelegate::scrollViewDidScroll(ScrollView*) {}

void ScrollViewDelegate::scrollViewDidZoom(ScrollView*) {}

}  // namespace engine
