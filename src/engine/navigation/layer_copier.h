#pragma once

// For this folder's source files only: no other header may include Detour.
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>

namespace railhead {

/// The tile cache insists on a compressor. Layers are small and shared, so they are stored as they are.
struct LayerCopier : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }

    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room,
                      int* written) override {
        *written = std::min(size, room);
        std::copy_n(from, *written, to);
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room,
                        int* written) override {
        return compress(from, size, to, room, written);
    }
};

}  // namespace railhead
