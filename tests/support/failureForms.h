// The forms in which a game command fails, as scripted replies: every requester's failure path is
// tested with each form the reply pipeline delivers.
#pragma once

#include "support/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace support {

enum class FailureForm {
    Refusal,            // state 0, the server's message as "message"
    FailureText,        // state 1, flag 2, the message as "msg"
    Exception,          // state 2, the message as "exception"
    HttpError,          // status 500
    RefusedConnection,  // no status at all
    CutBody,            // status 200, the compressed body cut short
};

struct FailureCase {
    const char* name;
    FailureForm form;
};

// The three forms a recovery is tested with: a refusal, a failure text, an HTTP error.
extern const std::array<FailureCase, 3> kFailureForms;
// The forms that bring the server's message to the requester (refusal, failure text, exception).
extern const std::array<FailureCase, 3> kMessageFailureForms;
// Every form, the connection-level ones included.
extern const std::array<FailureCase, 6> kAllFailureForms;

const char* failureFormName(FailureForm form);

// The reply that fails in that form; `message` is the server's words where the form has any.
ScriptedReply failureReply(FailureForm form, const std::string& message);
// The next request whose URL holds `urlPart` fails in that form.
void queueFailure(ScriptedHttp& http, const std::string& urlPart, FailureForm form, const std::string& message);
// The error text the requester receives for that form: the message, or the pipeline's own text.
std::string failureText(FailureForm form, const std::string& message);

// A fixture run once for each form of `kFailureForms` (instantiate it with
// `testing::ValuesIn(support::kFailureForms), support::failureCaseName`).
template <class Fixture>
class EachFailureForm : public Fixture, public testing::WithParamInterface<FailureCase> {
protected:
    FailureForm form() const { return this->GetParam().form; }
    // The error text the requester receives for the message in this form.
    std::string failureText(const std::string& message) const { return support::failureText(form(), message); }
};

inline std::string failureCaseName(const testing::TestParamInfo<FailureCase>& info)
{
    return info.param.name;
}

// gtest prints a case by its name.
inline std::ostream& operator<<(std::ostream& out, const FailureCase& failure)
{
    return out << failure.name;
}

}  // namespace support
