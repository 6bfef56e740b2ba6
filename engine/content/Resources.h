#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace eng {

struct Prefab;
struct TextAsset;

// Assets by path under assets/Resources, loaded once and cached. Each asset type brings a
// loader; templates and text assets are built in.
class Resources {
public:
    static void SetAssetsDir(const std::filesystem::path& dir);
    static const std::filesystem::path& AssetsDir();
    static std::filesystem::path ResourcesDir() { return AssetsDir() / "Resources"; }

    template <class T> using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;
    template <class T> static void RegisterLoader(Loader<T> loader) {
        SetLoader(typeid(T),
                  [loader = std::move(loader)](const std::string& p) -> std::shared_ptr<void> { return loader(p); });
    }
    // The asset at `path` (no extension), or null with a logged error.
    template <class T> static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    // Like Load, but a missing asset is not an error.
    template <class T> static std::shared_ptr<T> TryLoad(const std::string& path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path, false));
    }
    static void UnloadAll();
    // Drops the cached assets nothing else holds; the rest stay. The number dropped.
    static int UnloadUnusedAssets();
    // For loaders: logs a missing asset unless the load in progress is a TryLoad.
    static void ReportMissing(const char* kind, const std::string& path);

    // The first of `path` + each extension that exists under the resource folder.
    static std::optional<std::filesystem::path> FindFile(const std::string& path,
                                                         std::initializer_list<const char*> extensions);
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static void SetLoader(std::type_index type, ErasedLoader loader);
    static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path, bool required = true);
};

} // namespace eng
