/*
 * Answers requests from a table of fake responses or from the application package. Get and
 * DownloadImage work out the whole response at once in Answer, then Reply posts the callback with
 * it to the main-thread queue. Because the answer is fixed at request time, changing a fake
 * afterwards does not affect a response already queued. The table and the list of requested URLs
 * share one mutex.
 */
#include "engine/device/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/MainThreadQueue.h"
#include "engine/device/PackageReader.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>

namespace eng {

namespace {
struct Fake {
    bool ok = true;
    std::vector<std::uint8_t> body;
    std::string error;
};
struct Fakes {
    std::mutex mutex;
    std::map<std::string, Fake, std::less<>> byUrl;
    std::vector<std::string> requested;
};
Fakes& F() {
    static Fakes f;
    return f;
}

HttpResponse Answer(const std::string& url, bool image) {
    HttpResponse r;
    r.url = url;
    // A read of the application's own package needs no network and no fake, and logs its own failures.
    const bool package = PackageReader::IsPackageUrl(url);
    if (!package && Application::internetReachability() == NetworkReachability::NotReachable) {
        r.error = "no network";
        Log::Debug("HTTP ", url, " failed: ", r.error);
        return r;
    }
    {
        Fakes& f = F();
        std::lock_guard lock(f.mutex);
        // Package reads are recorded too, although the fakes are not consulted for them.
        f.requested.push_back(url);
        if (!package) {
            auto it = f.byUrl.find(url);
            if (it == f.byUrl.end()) {
                r.error = "no fake response for this address";
            } else if (!it->second.ok) {
                r.error = it->second.error;
            } else {
                r.ok = true;
                r.bytes = it->second.body;
            }
        }
    }
    // The read happens after the lock is released and replaces the whole response, url included.
    if (package) r = PackageReader::Read(url);
    // A body that fails the check is dropped, so a rejected image response carries no bytes.
    if (r.ok && image && !HttpClient::LooksLikeImage(r.bytes)) {
        r.ok = false;
        r.bytes.clear();
        r.error = "the body is not a PNG or JPEG image";
    }
    // A plain package read that failed has been logged by PackageReader. An image read is logged
    // here as well, since the format check above may be what failed.
    if (!r.ok && (!package || image)) Log::Warning("HTTP ", url, " failed: ", r.error);
    return r;
}

void Reply(HttpResponse response, HttpClient::Callback callback) {
    // Without a callback there is nothing to post, but Answer has already done its recording and
    // logging.
    if (!callback) return;
    MainThreadQueue::Post([response = std::move(response), callback = std::move(callback)] { callback(response); });
}
} // namespace

void HttpClient::Get(std::string url, Callback callback) {
    Reply(Answer(url, false), std::move(callback));
}

void HttpClient::DownloadImage(std::string url, Callback callback) {
    Reply(Answer(url, true), std::move(callback));
}

void HttpClient::SetFakeResponse(std::string url, std::vector<std::uint8_t> body) {
    Fakes& f = F();
    std::lock_guard lock(f.mutex);
    // Setting the same URL again replaces its earlier answer, be it a success or a failure.
    f.byUrl[std::move(url)] = Fake{true, std::move(body), {}};
}

void HttpClient::SetFakeResponse(std::string url, std::string_view body) {
    SetFakeResponse(std::move(url), std::vector<std::uint8_t>(body.begin(), body.end()));
}

void HttpClient::SetFakeFailure(std::string url, std::string error) {
    Fakes& f = F();
    std::lock_guard lock(f.mutex);
    f.byUrl[std::move(url)] = Fake{false, {}, std::move(error)};
}

void HttpClient::ClearFakes() {
    Fakes& f = F();
    std::lock_guard lock(f.mutex);
    f.byUrl.clear();
    f.requested.clear();
}

std::vector<std::string> HttpClient::requestedUrls() {
    Fakes& f = F();
    std::lock_guard lock(f.mutex);
    return f.requested;
}

bool HttpClient::LooksLikeImage(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size is tested first because std::equal reads eight bytes from b. A shorter or empty
    // body falls through to the next test, which has its own size check.
    if (b.size() >= sizeof png && std::equal(std::begin(png), std::end(png), b.begin())) return true;
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

} // namespace eng
