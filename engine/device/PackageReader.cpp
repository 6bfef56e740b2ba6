/*
 * Turns a package address into a file path and reads that file's bytes. Resolve splits the
 * address, checks the entry first as text and then against the real folders, and gives an empty
 * path with a reason when it refuses. Read passes that reason on in the response, and sets ok only
 * once the bytes are in.
 */
#include "engine/device/PackageReader.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

namespace {
std::filesystem::path Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return {};
}
} // namespace

bool PackageReader::IsPackageUrl(std::string_view url) {
    return url.substr(0, kScheme.size()) == kScheme;
}

std::filesystem::path PackageReader::Resolve(std::string_view url, std::string* error) {
    if (!IsPackageUrl(url)) return Fail(error, "not a jar:file:// address");
    const std::string_view rest = url.substr(kScheme.size());
    // The first "!/" splits the address: with rest "base!/assets/cha.chg", archive is "base",
    // entry is "assets/cha.chg" and the file is base/package/assets/cha.chg.
    const size_t bang = rest.find("!/");
    if (bang == std::string_view::npos) return Fail(error, "no \"!/\" between the package and the entry");
    const std::filesystem::path archive(std::string(rest.substr(0, bang)));
    const std::filesystem::path entry(std::string(rest.substr(bang + 2)));
    if (archive.empty()) return Fail(error, "no package path");
    // An absolute entry must be stopped here, because joining it with operator/ below would
    // replace the root instead of extending it.
    if (entry.empty() || entry.has_root_path()) return Fail(error, "the entry must be a relative path");
    // Lexical check first: the entry may name a file that does not exist yet.
    for (const auto& part : entry.lexically_normal())
        if (part == "..") return Fail(error, "the entry climbs out of the package");
    const std::filesystem::path root = archive / kPackageFolder;
    const std::filesystem::path file = (root / entry).lexically_normal();
    // Links inside the package must not lead out of it either.
    std::error_code ec;
    const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, ec);
    const std::filesystem::path realFile = ec ? file : std::filesystem::weakly_canonical(file, ec);
    if (!ec) {
        // A real root of /a/package and a real file of /a/other/f give "../other/f", whose first
        // part shows that a link led outside.
        const auto rel = realFile.lexically_relative(realRoot);
        if (rel.empty() || *rel.begin() == "..") return Fail(error, "the entry climbs out of the package");
    }
    return file;
}

HttpResponse PackageReader::Read(const std::string& url) {
    HttpResponse r;
    r.url = url;
    std::string error;
    const std::filesystem::path file = Resolve(url, &error);
    if (file.empty()) {
        r.error = error;
        Log::Warning("Package read ", url, " refused: ", error);
        return r;
    }
    std::ifstream in(file, std::ios::binary);
    // Opening a directory as a stream can succeed on Linux, so it is tested separately.
    if (!in || std::filesystem::is_directory(file)) {
        // A missing entry is an ordinary answer: callers fall back to another entry.
        r.error = "no such entry in the package";
        Log::Debug("Package read ", url, ": ", r.error);
        return r;
    }
    r.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    r.ok = true;
    return r;
}

} // namespace eng
