/*
 * Registers one import function for two suffixes; it moves the bytes out of the context instead of
 * copying them.
 */
#include "platform/assets/ByteAsset.h"

#include "platform/assets/Importer.h"

namespace Vesk {
namespace {

std::shared_ptr<ByteAsset> ImportBytes(ImportContext& context) {
    return std::make_shared<ByteAsset>(context.TakeBytes());
}

const Importer<ByteAsset> kBytesImporter(".bytes", ImportBytes);
const Importer<ByteAsset> kTextImporter(".txt", ImportBytes);

} // namespace
} // namespace Vesk
