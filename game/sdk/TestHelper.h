#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The editor's hook to a test server: a code module "UTestHelper" with a type "UServerTest" whose static
// "Instance" answers "getFromServer_". Editor tools load such modules; on a device none is loaded and every
// request is refused.
class TestHelper {
public:
    using Datas = std::map<std::string, std::string>;
    using Callback = std::function<void(const std::string&)>;
    // A method of a loaded type, called on the instance a static property gave.
    using Method = std::function<void(std::any& self, const std::string& tag, const std::string& PLAT,
                                      const Datas* datas, Callback callback)>;
    struct Type {
        std::string name;
        std::map<std::string, std::function<std::any()>> staticProperties;
        std::map<std::string, Method> methods;
    };
    struct Assembly {
        std::string fullName;
        std::vector<Type> types;
    };

    // Modules found so far, by the name they were asked for.
    static std::map<std::string, std::shared_ptr<const Assembly>> map;

    // The first loaded module whose full name contains `dll`, remembered under that name.
    static std::shared_ptr<const Assembly> getAssembly(const std::string& dll);
    // Asks the test server; false when a piece of the hook is missing (and no answer will come).
    static bool invoke(const std::string& tag, const std::string& PLAT, const Datas* datas, Callback callback);

    // The modules the editor has loaded, in load order.
    static void LoadAssembly(std::shared_ptr<const Assembly> assembly);
    static const std::vector<std::shared_ptr<const Assembly>>& LoadedAssemblies();

    // Unloads everything; the SDK module does it as an engine starts and ends.
    static void Reset();
};
