#include "app/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace ZedovIrod {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // mkdtemp creates the folder with a unique name and owner-only access in one step.
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) path = buffer.data();
}

TemporaryFolder::~TemporaryFolder() {
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace ZedovIrod
