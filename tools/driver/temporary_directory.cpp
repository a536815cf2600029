/*
 * Ties a directory on disk to the lifetime of an object.
 */
#include "driver/temporary_directory.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/fault.h"

namespace ostrela {

TemporaryDirectory::TemporaryDirectory() : _path(std::filesystem::temp_directory_path() / "ostrela-XXXXXX") {
    // mkdtemp fills in the X's inside `_path` itself, so path() gives the real name.
    if (!mkdtemp(_path.data())) throw Fault("the temporary directory {} cannot be made", _path);
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace ostrela
