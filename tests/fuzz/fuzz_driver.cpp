// Stand-in for libFuzzer's main: replays every seed file, then feeds random mutations of the
// seeds (bit flips, byte overwrites, cuts, insertions, splices) until the time is up. The random
// sequence is fixed, so a failure repeats when the target is run again with the same arguments.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

Bytes readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void collectSeeds(const std::filesystem::path &path, std::vector<Bytes> &seeds)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        for (const auto &entry : std::filesystem::recursive_directory_iterator(path, error))
            if (entry.is_regular_file())
                seeds.push_back(readFile(entry.path()));
    } else if (std::filesystem::is_regular_file(path, error)) {
        seeds.push_back(readFile(path));
    }
}

Bytes mutate(const std::vector<Bytes> &seeds, std::mt19937_64 &random)
{
    Bytes data = seeds[random() % seeds.size()];
    const int steps = 1 + static_cast<int>(random() % 8);
    for (int step = 0; step < steps; ++step) {
        const size_t size = data.size();
        switch (random() % 6) {
        case 0: // flip one bit
            if (size)
                data[random() % size] ^= static_cast<uint8_t>(1u << (random() % 8));
            break;
        case 1: { // overwrite a byte with an interesting value
            static const uint8_t values[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff};
            if (size)
                data[random() % size] = values[random() % sizeof values];
            break;
        }
        case 2: // cut the tail
            if (size)
                data.resize(random() % size);
            break;
        case 3: { // insert random bytes
            const size_t at = size ? random() % (size + 1) : 0;
            const size_t count = 1 + random() % 16;
            Bytes extra(count);
            for (auto &byte : extra)
                byte = static_cast<uint8_t>(random());
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
            break;
        }
        case 4: { // overwrite four bytes with a large or small 32-bit number
            static const uint32_t numbers[] = {0,           1,           0x7fffffffu, 0x80000000u,
                                               0xffffffffu, 0xfffffffeu, 0x10000u};
            if (size >= 4) {
                const uint32_t value = numbers[random() % std::size(numbers)];
                std::memcpy(&data[random() % (size - 3)], &value, 4);
            }
            break;
        }
        default: { // splice in a piece of another seed
            const Bytes &other = seeds[random() % seeds.size()];
            if (!other.empty() && size) {
                const size_t from = random() % other.size();
                const size_t length = std::min<size_t>(other.size() - from, 1 + random() % 64);
                const size_t at = random() % size;
                const size_t fit = std::min(length, size - at);
                std::memcpy(&data[at], &other[from], fit);
            }
            break;
        }
        }
    }
    return data;
}

void run(const Bytes &data)
{
    LLVMFuzzerTestOneInput(data.data(), data.size());
}

} // namespace

int main(int argc, char **argv)
{
    double seconds = 3;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else
            collectSeeds(argv[i], seeds);
    }
    seeds.push_back(Bytes{});

    for (const Bytes &seed : seeds)
        run(seed);

    std::mt19937_64 random(20261231);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long inputs = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        run(mutate(seeds, random));
        ++inputs;
    }
    std::printf("%zu seeds, %ld mutated inputs, no crash\n", seeds.size(), inputs);
    return 0;
}
