// sync_block SOURCE_DIR: writes the canonical text of testing/block.cpp into every piece that a
// source marks (each program's and the parts that hold the CPU probe), and names the sources it
// changed. Run it through the build:
//     cmake --build build/release --target sync-block
#include <cstdio>
#include <fstream>
#include <string>

#include "pieces.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sync_block SOURCE_DIR\n");
        return 2;
    }
    const std::string root = argv[1];
    Pieces canonical;
    if (!read_pieces(root + "/testing/block.cpp", canonical)) {
        std::fprintf(stderr, "sync_block: cannot read %s/testing/block.cpp\n", root.c_str());
        return 1;
    }
    int status = 0;
    for (const Holder& holder : holders()) {
        const std::string path = root + "/" + holder.path;
        Pieces copy;
        if (!read_pieces(path, copy)) {
            std::fprintf(stderr, "sync_block: cannot read %s\n", path.c_str());
            status = 1;
            continue;
        }
        const std::string text = synced(copy, canonical);
        if (text == copy.source)
            continue;
        std::ofstream(path, std::ios::binary) << text;
        std::printf("sync_block: wrote the block into %s\n", path.c_str());
    }
    return status;
}
