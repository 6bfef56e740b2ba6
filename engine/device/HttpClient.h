#pragma once
#include "engine/device/HttpResponse.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Requests to the network, answered by a local fake: nothing leaves the machine. Each URL is
// set up with SetFakeResponse or SetFakeFailure; an unknown URL fails with a logged reason, and
// every request fails while Application::internetReachability() is NotReachable. The callback
// runs on the main thread at the start of the next frame (through MainThreadQueue); it should
// hold an eng::Ref to any object it touches. The fakes belong to the running engine and are
// cleared when it starts and ends. A "jar:file://" address reads an entry of the application package
// instead (PackageReader), with or without network. Main thread only.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static void Get(std::string url, Callback callback);
    // Like Get, and the body must be a PNG or JPEG image.
    static void DownloadImage(std::string url, Callback callback);

    static void SetFakeResponse(std::string url, std::vector<std::uint8_t> body);
    static void SetFakeResponse(std::string url, std::string_view body);
    // The URL answers with an error (a 404, a timeout...).
    static void SetFakeFailure(std::string url, std::string error);
    static void ClearFakes();

    // Every URL asked for since the fakes were cleared, in order.
    static std::vector<std::string> requestedUrls();

    static bool LooksLikeImage(const std::vector<std::uint8_t>& bytes);
};

} // namespace eng
