/*
 * Owns a uniquely named directory under the system's temp folder for as long as the object lives.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tankgame-test-XXXXXX").string();
    // On failure path_ stays empty, and the destructor then removes nothing.
    if (char* made = mkdtemp(tmpl.data())) path_ = made;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}
