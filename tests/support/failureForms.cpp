/*
 * Pairs each failure form with the scripted reply that causes it and with the error text a
 * requester then gets. A test queues a form with queueFailure, which builds its reply through
 * failureReply, and compares the outcome with failureText for the same form and message. The two
 * switches therefore have to change together, and a new form also needs a row in the table of all
 * forms.
 */
#include "support/failureForms.h"

#include "support/ReplyBuilder.h"

namespace support {

const std::array<FailureCase, 3> kFailureForms = {{
    {"refusal", FailureForm::Refusal},
    {"failureText", FailureForm::FailureText},
    {"httpError", FailureForm::HttpError},
}};

const std::array<FailureCase, 3> kMessageFailureForms = {{
    {"refusal", FailureForm::Refusal},
    {"failureText", FailureForm::FailureText},
    {"exception", FailureForm::Exception},
}};

const std::array<FailureCase, 6> kAllFailureForms = {{
    {"refusal", FailureForm::Refusal},
    {"failureText", FailureForm::FailureText},
    {"exception", FailureForm::Exception},
    {"httpError", FailureForm::HttpError},
    {"refusedConnection", FailureForm::RefusedConnection},
    {"cutBody", FailureForm::CutBody},
}};

// Looks the name up in kAllFailureForms, so a form without a row there comes back as "unknown".
const char* failureFormName(FailureForm form)
{
    for (const FailureCase& failure : kAllFailureForms) {
        if (failure.form == form) return failure.name;
    }
    return "unknown";
}

ScriptedReply failureReply(FailureForm form, const std::string& message)
{
    switch (form) {
    case FailureForm::Refusal:
        return ScriptedReply::ok(gzipReply("<results><state>0</state><message>" + message + "</message></results>"));
    case FailureForm::FailureText:
        return ScriptedReply::ok(gzipReply("<results><state>1</state><flag>2</flag><msg>" + message + "</msg></results>"));
    case FailureForm::Exception:
        return ScriptedReply::ok(gzipReply("<results><state>2</state><exception>" + message + "</exception></results>"));
    case FailureForm::HttpError:
        return ScriptedReply::httpError(500);
    case FailureForm::RefusedConnection:
        return ScriptedReply::connectionFailure();
    case FailureForm::CutBody: {
        // The reply is compressed whole and then halved, so the status is good but the gzip data
        // ends early. The message inside never reaches the requester.
        const std::string body = gzipReply("<results><state>1</state><flag>1</flag><msg>" + message + "</msg></results>");
        return ScriptedReply::ok(body.substr(0, body.size() / 2));
    }
    }
    // Reached just for a value outside the enum, since every case above returns.
    return ScriptedReply::httpError(500);
}

void queueFailure(ScriptedHttp& http, const std::string& urlPart, FailureForm form, const std::string& message)
{
    http.queueReply(urlPart, failureReply(form, message));
}

std::string failureText(FailureForm form, const std::string& message)
{
    switch (form) {
    case FailureForm::Refusal:
    case FailureForm::FailureText:
    case FailureForm::Exception: return message;
    // The 500 in this text is the status failureReply scripts for the same form. This text and the
    // next two are the pipeline's own, so `message` is ignored.
    case FailureForm::HttpError: return "网络请求发生错误(代码: 500)，请检查网络后重试。";
    case FailureForm::RefusedConnection: return "连接服务器失败，请检查网络后重试。";
    case FailureForm::CutBody: return "数据包解压缩错误，请检查网络后重试。";
    }
    return std::string();
}

}  // namespace support
