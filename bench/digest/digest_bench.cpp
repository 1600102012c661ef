// SPDX-License-Identifier: MIT
// The candidate content digests hashing 20480-byte chunks, as the engines feed them, and
// the project's FileDigest itself, which lets the library pick the processor's fastest code. Prints GB/s per digest.
//   digest_bench [MiB]   (default 1024)
#include "transferengine/filedigest.h"

#include <xxhash.h>
#ifdef FT_BENCH_OPENSSL
#include <openssl/evp.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each feed call gets at most this many bytes; the chunk that meets the buffer's end, or the last
// one of a run, is shorter.
constexpr size_t Chunk = 20480;

// Times one run of the lambda on the steady clock and prints total bytes per second in units of
// 10^9; for example 1 GiB (1073741824 bytes) in 0.5 s prints 2.15 GB/s.
double measure(const char *name, size_t total, const std::vector<char> &buffer, const std::function<void()> &run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rate = static_cast<double>(total) / seconds / 1e9;
    std::printf("  %-22s %8.3f s %8.2f GB/s\n", name, seconds, rate);
    (void)buffer;
    return rate;
}

} // namespace

int main(int argc, char **argv)
{
    const size_t mib = argc > 1 ? static_cast<size_t>(std::strtoul(argv[1], nullptr, 10)) : 1024;
    const size_t total = mib * 1024 * 1024;
    // One buffer of 64 MiB hashed over and over: the figures are the hash's, not memory's.
    std::vector<char> buffer(std::min<size_t>(total, 64u << 20));
    // A linear congruential generator with a fixed seed fills the buffer, keeping the top eight
    // bits of each state, so every run hashes the same bytes.
    uint32_t state = 12345;
    for (char &c : buffer) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    // Feeds total bytes from the buffer, wrapping at its end; 1024 MiB over 64 MiB passes the
    // buffer 16 times, and since 67108864 is not a multiple of 20480 the chunk before each wrap
    // holds only 16384 bytes.
    const auto chunks = [&](const std::function<void(const char *, size_t)> &feed) {
        for (size_t done = 0; done < total;) {
            const size_t at = done % buffer.size();
            const size_t n = std::min({Chunk, total - done, buffer.size() - at});
            feed(buffer.data() + at, n);
            done += n;
        }
    };

    std::printf("digest_bench: %zu MiB in chunks of %zu bytes\n", mib, Chunk);
    // Each digest folds one byte of its result into this volatile, so the hashing has an
    // observable use.
    volatile unsigned char sink = 0;
    measure("XXH3-128 (SSE2 only)", total, buffer, [&] {
        XXH3_state_t *s = XXH3_createState();
        XXH3_128bits_reset(s);
        chunks([s](const char *p, size_t n) { XXH3_128bits_update(s, p, n); });
        sink = sink + static_cast<unsigned char>(XXH3_128bits_digest(s).low64);
        XXH3_freeState(s);
    });
    measure("FileDigest (dispatched)", total, buffer, [&] {
        FileDigest digest;
        int64_t offset = 0;
        chunks([&](const char *p, size_t n) {
            // The running offset goes with each chunk, so FileDigest sees every byte at the
            // position a sequential file read would give it.
            digest.add(offset, p, n, std::string());
            offset += static_cast<int64_t>(n);
        });
        sink = sink + digest.value()[0];
    });
#ifdef FT_BENCH_OPENSSL
    measure("SHA-256 (OpenSSL)", total, buffer, [&] {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
        chunks([ctx](const char *p, size_t n) { EVP_DigestUpdate(ctx, p, n); });
        unsigned char out[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(ctx, out, &length);
        sink = sink + out[0];
        EVP_MD_CTX_free(ctx);
    });
#else
    std::printf("  SHA-256 (OpenSSL)      not built: OpenSSL's headers were not found\n");
#endif
    std::printf("BLAKE3 is not measured: Debian 12 packages no C library of it.\n");
    return 0;
}
