#pragma once
// A new, empty folder under the system's temporary folder, removed with everything in it when the
// object goes away.
#include <string>

namespace ZedovIrod {

class TemporaryFolder {
public:
    // Creates the folder; Path() is empty when that failed.
    explicit TemporaryFolder(const std::string& prefix = "wordgame-");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace ZedovIrod
