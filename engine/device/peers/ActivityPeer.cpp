/*
 * Defines two simulated Java classes, a file and an activity, and makes one activity instance the
 * bridge's current activity. The activity's getDir creates a folder on disk and answers with a
 * file object that carries its path.
 */
#include "engine/device/peers/ActivityPeer.h"

#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaException.h"
#include "engine/device/JavaObject.h"
#include "engine/device/JavaPeerRegistry.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace eng {

JavaObjectPtr ActivityPeer::Register() {
    auto file = JavaPeerRegistry::Define(kFileClassName);
    file->Field("path", std::string())
        .Constructor([](JavaObject& self, std::string path) { self.SetField("path", path); })
        .Method("getPath", [](JavaObject& self) { return self.FieldValue("path"); })
        .Method("getAbsolutePath", [](JavaObject& self) {
            // A path field that is not a string counts as empty; a relative path is resolved
            // against the process's working directory.
            return std::filesystem::absolute(self.FieldValue("path").As<std::string>().value_or("")).string();
        });

    // getDir captures the file class weakly, so the activity does not prolong that class's life
    // and throws once it is gone.
    std::weak_ptr<JavaPeerClass> weakFile = file;
    auto activity = JavaPeerRegistry::Define(kClassName);
    activity->Method("getPackageName", [](JavaObject&) { return Application::identifier(); })
        .Method("getDir", [weakFile](JavaObject&, std::string name, int) {
            auto fileClass = weakFile.lock();
            if (!fileClass) throw JavaException("java.io.File is gone");
            const std::filesystem::path dir =
                std::filesystem::path(Application::persistentDataPath()) / ("app_" + name);
            std::error_code ec;
            // A folder that already exists leaves ec clear, so asking for the same name again
            // succeeds.
            std::filesystem::create_directories(dir, ec);
            if (ec) throw JavaException("cannot make " + dir.string() + ": " + ec.message(), "java.io.IOException");
            JavaObjectPtr f = fileClass->Instantiate();
            f->SetField("path", dir.string());
            return f;
        });
    JavaObjectPtr instance = activity->Instantiate();
    JavaBridge::SetCurrentActivity(instance);
    return instance;
}

} // namespace eng
