// One command of a tutorial script line: its name and its argument texts, as written.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class String;
}  // namespace engine

class WKGuideCommand : public engine::Object {
public:
    static WKGuideCommand* create();

    WKGuideCommand();
    ~WKGuideCommand() override;
    // An empty name and no arguments.
    bool init();

    // "name(a,b,c)": the name is the text before the first "(", the arguments the text up to the
    // first ")" cut at every "," (empty pieces kept); what follows the ")" is ignored. A text
    // without "(" or ")" leaves the command as it was.
    void setCommand(const std::string& text);
    // Exact, case-sensitive.
    bool isEqualFunc(const char* name) const;

    virtual engine::String* getFunc() const;
    virtual void setFunc(engine::String* func);
    virtual engine::Array* getArgs() const;
    virtual void setArgs(engine::Array* args);

    // Convenience for the runner: the number of arguments and one of them as text ("" past the end).
    unsigned argCount() const;
    std::string arg(unsigned index) const;

private:
    engine::Ref<engine::String> func_;
    engine::Ref<engine::Array> args_;
};
