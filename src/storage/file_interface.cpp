/*
 * Fallback replace by copying: the source is deleted only after the copy is synced and closed, so
 * an earlier exception leaves it in place.
 */
#include "storage/file_interface.hpp"

namespace Mirrowen::FileInterface {

void IFileInterface::ReplaceFile(const std::string& source, const std::string& destination) {
    {
        auto from = OpenFileReadOnly(source);
        auto to = CreateFile(destination);
        from->CopyTo(*to);
        to->Sync();
        to->Close();
    }
    DeleteFile(source);
}

} // namespace Mirrowen::FileInterface
