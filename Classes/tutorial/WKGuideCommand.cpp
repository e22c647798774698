/*
 * Turns a script command such as "move(3,x)" into a name and a list of argument texts.
 * setCommand() does the cutting, and the other methods compare the name or hand the pieces back.
 * Arguments stay text, so converting them to numbers is left to the caller.
 */
#include "tutorial/WKGuideCommand.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

WKGuideCommand* WKGuideCommand::create()
{
    return engine::createAutoreleased<WKGuideCommand>();
}

WKGuideCommand::WKGuideCommand() = default;

WKGuideCommand::~WKGuideCommand() = default;

bool WKGuideCommand::init()
{
    func_ = engine::String::create("");
    args_ = engine::Array::create();
    return true;
}

void WKGuideCommand::setCommand(const std::string& text)
{
    const size_t open = text.find('(');
    if (open == std::string::npos) return;
    // Both brackets are looked up before anything is stored, so a malformed text changes neither
    // the name nor the arguments.
    const size_t close = text.find(')', open + 1);
    if (close == std::string::npos) return;
    func_ = engine::String::create(text.substr(0, open));
    if (!args_) args_ = engine::Array::create();
    const std::string inner = text.substr(open + 1, close - open - 1);
    size_t start = 0;
    while (true) {
        const size_t comma = inner.find(',', start);
        // "f(3,,x)" adds "3", "" and "x". "f()" still adds one empty argument, because the piece
        // is stored before the test for a further comma.
        args_->addObject(engine::String::create(inner.substr(start, comma == std::string::npos ? comma : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

bool WKGuideCommand::isEqualFunc(const char* name) const
{
    return name && func_ && func_->getString() == name;
}

engine::String* WKGuideCommand::getFunc() const
{
    return func_;
}

void WKGuideCommand::setFunc(engine::String* func)
{
    func_ = func;
}

engine::Array* WKGuideCommand::getArgs() const
{
    return args_;
}

void WKGuideCommand::setArgs(engine::Array* args)
{
    args_ = args;
}

unsigned WKGuideCommand::argCount() const
{
    return args_ ? args_->count() : 0;
}

std::string WKGuideCommand::arg(unsigned index) const
{
    if (!args_ || index >= args_->count()) return std::string();
    // An element that is not a string reads as "", the same as an index past the end.
    auto* text = dynamic_cast<engine::String*>(args_->objectAtIndex(index));
    return text ? text->getString() : std::string();
}
