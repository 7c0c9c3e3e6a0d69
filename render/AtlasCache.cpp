/*
 * Saves a baked font atlas as one binary file per key and reads it back. keyOf() hashes what the
 * atlas depends on, pathFor() turns the key into a file name, and store() and load() go through
 * Writer and Reader. Both sides must handle the fields in the same order: magic, key, width,
 * height, regular face, bold face, pixels. Values are copied as raw memory, so a change to the
 * layout of a stored type changes the file format too.
 */
#include "render/AtlasCache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace motolane {

namespace {

// The first eight bytes of an entry, without a closing zero; load() turns down a file that starts
// otherwise.
constexpr char magic[8] = {'M', 'L', 'A', 'T', 'L', 'A', 'S', '1'};
constexpr const char* prefix = "font-atlas-";

// FNV-1a, 64 bits: a cache key, not a defence.
class Fnv {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ULL;
        }
    }
    // Hashes the value's raw bytes, so it suits plain numbers; padding or pointers inside a type
    // could make the key differ from run to run.
    template <class T>
    void add(const T& value) {
        add(&value, sizeof value);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

class Writer {
public:
    template <class T>
    void put(const T& value) {
        out_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void putBytes(const std::vector<unsigned char>& bytes) {
        out_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // Each table is preceded by its count, which getFace() needs to know how many pairs to read.
    void putFace(const FontFace::Baked& face) {
        put(static_cast<std::uint32_t>(face.quads.size()));
        for (const auto& [cp, quad] : face.quads) {
            put(static_cast<std::uint32_t>(cp));
            put(quad);
        }
        put(static_cast<std::uint32_t>(face.advances.size()));
        for (const auto& [cp, advance] : face.advances) {
            put(static_cast<std::uint32_t>(cp));
            put(advance);
        }
    }
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(const std::vector<char>& in) : in_(in) {}
    template <class T>
    bool get(T& value) {
        // at_ never passes the end of in_, so this unsigned subtraction cannot wrap round.
        if (in_.size() - at_ < sizeof value) return false;
        std::memcpy(&value, in_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool getFace(FontFace::Baked& face) {
        std::uint32_t count = 0;
        // The cap keeps a damaged count, say 4294967295, from asking resize() for billions of
        // entries.
        if (!get(count) || count > 100000) return false;
        face.quads.resize(count);
        for (auto& [cp, quad] : face.quads) {
            std::uint32_t code = 0;
            if (!get(code) || !get(quad)) return false;
            cp = code;
        }
        if (!get(count) || count > 100000) return false;
        face.advances.resize(count);
        for (auto& [cp, advance] : face.advances) {
            std::uint32_t code = 0;
            if (!get(code) || !get(advance)) return false;
            cp = code;
        }
        return true;
    }
    bool getBytes(std::vector<unsigned char>& bytes, std::size_t count) {
        // The pixels must be exactly what is left, so this has to be the last read; a file with
        // extra bytes at the end is refused like a short one.
        if (in_.size() - at_ != count) return false;
        bytes.assign(in_.begin() + static_cast<std::ptrdiff_t>(at_), in_.end());
        at_ = in_.size();
        return true;
    }

private:
    // Only a reference: the buffer has to outlive the reader.
    const std::vector<char>& in_;
    std::size_t at_ = 0;
};

}  // namespace

std::string AtlasCache::defaultDirectory() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    // A relative path is passed over, since it would point elsewhere with each working directory.
    if (cacheHome != nullptr && cacheHome[0] == '/') return std::string(cacheHome) + "/motolane";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.cache/motolane";
    return {};
}

std::uint64_t AtlasCache::keyOf(const FontFace& regular, const FontFace& bold, const AtlasBitmap& atlas,
                                const std::vector<char32_t>& characters) {
    Fnv fnv;
    fnv.add(bakeVersion);
    for (const FontFace* face : {&regular, &bold}) {
        // The length goes in ahead of the bytes, so the key also depends on where one font ends
        // and the next data begins.
        fnv.add(face->data().size());
        fnv.add(face->data().data(), face->data().size());
        fnv.add(face->basePixels());
    }
    fnv.add(FontFace::sdfPadding);
    fnv.add(FontFace::edgeValue);
    fnv.add(atlas.width());
    fnv.add(atlas.height());
    // The order counts: the same characters listed differently give another key.
    fnv.add(characters.data(), characters.size() * sizeof(char32_t));
    return fnv.value();
}

std::string AtlasCache::pathFor(std::uint64_t key) const {
    char name[40];
    // Sixteen padded hex digits give names of one length: key 0x2a becomes
    // font-atlas-000000000000002a.bin, 31 characters and the closing zero, within the 40.
    std::snprintf(name, sizeof name, "%s%016llx.bin", prefix, static_cast<unsigned long long>(key));
    return directory_ + "/" + name;
}

bool AtlasCache::load(std::uint64_t key, FontFace& regular, FontFace& bold, AtlasBitmap& atlas) const {
    if (directory_.empty()) return false;
    std::ifstream file(pathFor(key), std::ios::binary);
    if (!file) return false;
    const std::vector<char> in{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Reader reader(in);
    char readMagic[sizeof magic] = {};
    std::uint64_t readKey = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Everything is read into locals first, so a file that breaks off halfway leaves the caller's
    // faces and atlas as they were.
    FontFace::Baked regularBaked;
    FontFace::Baked boldBaked;
    std::vector<unsigned char> pixels;
    // The chain stops at the first mismatch, and the size is compared with the atlas before it is
    // used to count pixels.
    const bool whole = reader.get(readMagic) && std::memcmp(readMagic, magic, sizeof magic) == 0 &&
                       reader.get(readKey) && readKey == key && reader.get(width) && reader.get(height) &&
                       width == atlas.width() && height == atlas.height() && reader.getFace(regularBaked) &&
                       reader.getFace(boldBaked) &&
                       reader.getBytes(pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The atlas goes first because its restore() can still refuse; the faces are touched only
    // after it agrees.
    if (!whole || !atlas.restore(std::move(pixels))) return false;
    regular.restore(regularBaked);
    bold.restore(boldBaked);
    return true;
}

bool AtlasCache::store(std::uint64_t key, const FontFace& regular, const FontFace& bold,
                       const AtlasBitmap& atlas) const {
    if (directory_.empty()) return false;
    std::error_code error;
    // The error is not looked at here: without a directory, opening the temporary file fails and
    // store() returns false.
    std::filesystem::create_directories(directory_, error);
    Writer writer;
    writer.put(magic);
    writer.put(key);
    writer.put(static_cast<std::int32_t>(atlas.width()));
    writer.put(static_cast<std::int32_t>(atlas.height()));
    writer.putFace(regular.baked());
    writer.putFace(bold.baked());
    writer.putBytes(atlas.pixels());
    const std::string path = pathFor(key);
    // Unique per process, so two games starting at once never write into one file.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    {
        // The inner block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(writer.bytes().data(), static_cast<std::streamsize>(writer.bytes().size()));
        if (!out.good()) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // Atlases of older fonts or older code are dead weight from now on.
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
        const std::string name = entry.path().filename().string();
        // Temporary files end in a process number, not in .bin, so another game's unfinished write
        // is left alone.
        if (name.starts_with(prefix) && name.ends_with(".bin") && entry.path() != path) {
            std::filesystem::remove(entry.path(), error);
        }
    }
    return true;
}

}  // namespace motolane
