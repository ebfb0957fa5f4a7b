#pragma once

namespace Vesk {

class DataNode;

// Throws unless the members of a glTF file that we rely on have their proper types, and every
// index among them is in range. The library checks neither.
void CheckGltfSchema(const DataNode& file);

} // namespace Vesk
