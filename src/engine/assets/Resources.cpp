/*
 * Finds, reads and lists files across an ordered list of root folders. Locate takes the first root
 * that has the file, and Read goes through it, so a file in an added root hides the game's own
 * file of the same path. List merges all the roots instead.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace Resources {
namespace {

std::vector<fs::path>& Roots()
{
    static std::vector<fs::path> roots{Root()};
    return roots;
}

bool StaysInside(const fs::path& path)
{
    // Any ".." part is refused, even in "a/../b", which would end up inside the folder.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace

const fs::path& Root()
{
    static const fs::path root = [] {
        std::error_code ignored;
        // The link leads to the running program, so the folder found does not depend on the
        // working directory.
        const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        const fs::path beside = programFolder / "resources";
        return fs::is_directory(beside, ignored) ? beside : programFolder / FIVELANE_INSTALLED_RESOURCES;
    }();
    return root;
}

void AddRoot(fs::path folder)
{
    // Goes in front, so the root added last is searched first.
    Roots().insert(Roots().begin(), std::move(folder));
}

std::optional<fs::path> Locate(std::string_view file)
{
    std::error_code ignored;
    if (StaysInside(file))
        for (const fs::path& root : Roots())
            if (fs::is_regular_file(root / file, ignored))
                return root / file;
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view file)
{
    const auto path = Locate(file);
    if (!path)
        return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(*path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    // The set sorts the paths and keeps one copy of a path that several roots hold.
    std::set<std::string> found;
    std::error_code ignored;
    if (StaysInside(folder))
        for (const fs::path& root : Roots())
            for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
                if (entry.path().extension() == extension)
                    found.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    return {found.begin(), found.end()};
}

} // namespace Resources
