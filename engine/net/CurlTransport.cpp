#include "engine/net/CurlTransport.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

// The cookies of requests that keep them, shared across transfers, plus the host pins.
struct CurlTransport::Jar {
    CURLSH* share = nullptr;
    std::mutex shareMutex;  // libcurl asks for locking even though one worker uses it
    std::mutex pinMutex;
    std::vector<std::string> pins;
};

namespace {

void lockShare(CURL*, curl_lock_data, curl_lock_access, void* jar)
{
    static_cast<std::mutex*>(jar)->lock();
}

void unlockShare(CURL*, curl_lock_data, void* jar)
{
    static_cast<std::mutex*>(jar)->unlock();
}

// The body as it arrives, up to the cap.
struct BodySink {
    std::vector<char>* bytes;
    bool overCap = false;
};

size_t collectBody(char* data, size_t size, size_t count, void* sinkPointer)
{
    auto* sink = static_cast<BodySink*>(sinkPointer);
    const size_t length = size * count;
    if (length > kMaxReplyBodyBytes - sink->bytes->size()) {
        // Taking fewer bytes than offered makes libcurl stop the transfer with a write error.
        sink->overCap = true;
        return 0;
    }
    sink->bytes->insert(sink->bytes->end(), data, data + length);
    return length;
}

// Returning non-zero aborts the transfer: the client is going away.
int checkCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* flag = static_cast<const std::atomic<bool>*>(cancelled);
    return flag && flag->load() ? 1 : 0;
}

HttpResult failure(const std::string& error)
{
    HttpResult result;
    result.error = error;
    return result;
}

}  // namespace

CurlTransport::CurlTransport() : jar_(std::make_unique<Jar>())
{
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) log("curl: global init failed (%s)", curl_easy_strerror(initialised));
    jar_->share = curl_share_init();
    if (!jar_->share) {
        log("curl: no shared cookie jar (cookies will not persist)");
        return;
    }
    curl_share_setopt(jar_->share, CURLSHOPT_LOCKFUNC, lockShare);
    curl_share_setopt(jar_->share, CURLSHOPT_UNLOCKFUNC, unlockShare);
    curl_share_setopt(jar_->share, CURLSHOPT_USERDATA, &jar_->shareMutex);
    curl_share_setopt(jar_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

CurlTransport::~CurlTransport()
{
    if (jar_->share) curl_share_cleanup(jar_->share);
}

void CurlTransport::pinHost(const std::string& host, int port, const std::string& address)
{
    std::lock_guard<std::mutex> lock(jar_->pinMutex);
    jar_->pins.push_back(host + ":" + std::to_string(port) + ":" + address);
}

void CurlTransport::perform(const HttpTransfer& transfer, Completion done)
{
    CURL* curl = curl_easy_init();
    if (!curl) {
        done(failure("curl: cannot start a transfer"));
        return;
    }

    HttpResult result;
    char errorBuffer[CURL_ERROR_SIZE] = "";
    curl_slist* pins = nullptr;
    {
        std::lock_guard<std::mutex> lock(jar_->pinMutex);
        for (const std::string& pin : jar_->pins) pins = curl_slist_append(pins, pin.c_str());
    }

    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    // URLs come partly from server data: nothing but the web, and no following elsewhere.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // The game inflates its replies itself, so compressed bodies must arrive as sent.
    curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    BodySink sink{&result.body};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // A body announced as larger than the cap is refused before any of it is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBodyBytes));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, transfer.cancelled);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.connectTimeout));
    if (transfer.readTimeout > 0) {
        // Less than one byte a second for that long counts as a stalled read.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(transfer.readTimeout));
    }
    if (transfer.type == HttpRequest::Type::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.body.empty() ? "" : transfer.body.data());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    if (transfer.cookiePersistence && jar_->share) {
        curl_easy_setopt(curl, CURLOPT_SHARE, jar_->share);
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // the in-memory cookie engine, no file
    }
    if (pins) curl_easy_setopt(curl, CURLOPT_RESOLVE, pins);

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(pins);

    result.status = status > 0 ? static_cast<int>(status) : -1;
    result.succeed = code == CURLE_OK && status >= 200 && status < 300;
    if (sink.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        result.bodyTooLarge = true;
        refuseOversizedBody(result);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = "transfer cancelled";
    } else if (code != CURLE_OK) {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (!result.succeed) {
        result.error = "HTTP status " + std::to_string(result.status);
    }
    done(std::move(result));
}

}  // namespace engine
