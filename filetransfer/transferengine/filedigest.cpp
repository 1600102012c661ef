// SPDX-License-Identifier: MIT
#include "filedigest.h"

#include <lib_qelvan/exception.h>
#include <lib_qelvan/file.h>

#include <xxhash.h>
#if defined(__x86_64__) || defined(__i386__)
// The library picks its fastest code for this processor (AVX2 where there is one) at run
// time; the plain entry points use SSE2 only, at about half the speed.
#include <xxh_x86dispatch.h>
#endif

#include <algorithm>
#include <new>
#include <vector>

namespace {

// 1 MiB (1048576 bytes) is read per step when catching up.
constexpr int64_t ReadBlock = 1 << 20;

} // namespace

FileDigest::FileDigest() : state(XXH3_createState())
{
    // A null state means allocation failed; it is reported as bad_alloc rather than kept.
    if (!state)
        throw std::bad_alloc();
    reset();
}

FileDigest::~FileDigest()
{
    XXH3_freeState(state);
}

void FileDigest::reset()
{
    XXH3_128bits_reset(state);
    covered = 0;
    usable = true;
}

bool FileDigest::catchUp(int64_t length, const std::string &libraryPath)
{
    // Once unusable, the digest stays so until reset(). A length behind covered fails because
    // hashed bytes cannot be taken back out of the state.
    if (!usable || length < covered)
        return usable = false;
    if (length == covered)
        return true;
    try {
        qelvan::File file;
        file.open(libraryPath, qelvan::File::Mode::Read);
        // Bytes already hashed are skipped; reading starts at covered.
        file.seek(covered);
        // The buffer is at most 1 MiB. With covered 0, a length of 300 gives a 300-byte buffer,
        // while 5 MiB reuses one 1 MiB buffer five times.
        std::vector<char> block(static_cast<size_t>(std::min(ReadBlock, length - covered)));
        while (covered < length) {
            const int64_t n = file.read(block.data(), std::min<int64_t>(static_cast<int64_t>(block.size()), length - covered));
            // A file shorter than length gives a zero or failed read, which makes the digest
            // unusable instead of covering fewer bytes.
            if (n <= 0)
                return usable = false;
            XXH3_128bits_update(state, block.data(), static_cast<size_t>(n));
            covered += n;
        }
    } catch (const qelvan::FileException &) {
        return usable = false;
    }
    return true;
}

bool FileDigest::add(int64_t offset, const char *data, size_t length, const std::string &libraryPath)
{
    // Fills any gap up to offset from the file first; an offset behind covered fails here.
    if (!catchUp(offset, libraryPath))
        return false;
    if (length > 0)
        XXH3_128bits_update(state, data, length);
    covered += static_cast<int64_t>(length);
    return true;
}

FileDigest::Value FileDigest::value() const
{
    XXH128_canonical_t canonical;
    // The canonical form fixes the byte order, so the same content yields the same Value on any
    // host.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state));
    Value out;
    std::copy(std::begin(canonical.digest), std::end(canonical.digest), out.begin());
    return out;
}

bool FileDigest::ofFile(const std::string &libraryPath, int64_t length, Value &out)
{
    // A fresh digest covers 0 bytes, so catchUp reads the first length bytes; a length of 0 gives
    // the digest of empty input.
    FileDigest digest;
    if (!digest.catchUp(length, libraryPath))
        return false;
    out = digest.value();
    return true;
}
