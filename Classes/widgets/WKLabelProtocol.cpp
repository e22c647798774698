/*
 * Supplies do-nothing bodies, so a label class overrides only the parts it supports.
 */
#include "widgets/WKLabelProtocol.h"

WKLabelProtocol::~WKLabelProtocol() = default;

void WKLabelProtocol::setLabelColor(const engine::Color3B&) {}

void WKLabelProtocol::setLabelString(const std::string&) {}

engine::Size WKLabelProtocol::getContentSize() const
{
    return engine::Size();
}
