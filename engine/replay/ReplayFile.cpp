/*
 * Turns a Replay into the bytes of a replay file and back, and moves those bytes to and from disk.
 * Encoding and decoding mirror each other field by field, so writeStart and readStart must change
 * together. Decoding checks from the outside in, from the magic and the sizes through the checksum
 * and the rules version to the start, the frame count and the event stream, and stops at the first
 * failure. Reading and writing files wrap these two steps, and the failures they detect come back
 * as values that carry a message.
 */
#include "engine/replay/ReplayFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/replay/ByteReader.h"
#include "engine/replay/ByteWriter.h"
#include "engine/replay/Crc32.h"
#include "engine/replay/ReplayEvents.h"

namespace motolane {

namespace {

constexpr char kMagic[4] = {'M', 'L', 'R', 'P'};
constexpr std::size_t kLongestText = 64u * 1024u;
// Caps the preferences and the labels separately. The loops also stop once the reader fails, so a
// large count cannot run on past the end of the data.
constexpr std::uint64_t kMostEntries = 100000;
// A day at the fastest frame rate the command line takes.
constexpr std::uint64_t kMostFrames = 86400ull * 1000ull;

// Bits of the start's single flags byte; their values are part of the file format. hasBike and
// hasDensity also tell the reader that a field follows, while the ads value travels in the byte
// itself. A start with a bike and ads on gives 1 + 4 + 8 = 13.
enum StartFlags : std::uint8_t {
    hasBike = 1,
    hasDensity = 2,
    hasAds = 4,
    adsOn = 8,
    isOffline = 16,
    atMenuDensity = 32,
    isDaily = 64,
};

// The order of the calls is the format. The flags go before the bike and the density because the
// reader must know whether those fields are there. The rules version is left to encode, which puts
// it in the header.
void writeStart(ByteWriter& out, const ReplayStart& start) {
    out.varint(start.seed);
    out.varint(static_cast<std::uint64_t>(start.fps));
    out.text(start.scene);
    out.text(start.mode);
    out.text(start.location);
    std::uint8_t flags = 0;
    if (start.bike) flags |= hasBike;
    if (start.density) flags |= hasDensity;
    if (start.ads) flags |= hasAds;
    // Together with hasAds this keeps three states apart: unset adds 0, off adds 4, on adds 12.
    if (start.ads.value_or(false)) flags |= adsOn;
    if (start.offline) flags |= isOffline;
    if (start.menuDensity) flags |= atMenuDensity;
    if (start.daily) flags |= isDaily;
    out.byte(flags);
    if (start.bike) out.signedVarint(*start.bike);
    if (start.density) out.f32(*start.density);
    out.f32(start.screenWidth);
    out.f32(start.screenHeight);
    out.f32(start.pixelsPerPoint);
    out.text(start.date);
    out.varint(start.prefs.size());
    for (const PreferenceEntry& entry : start.prefs) {
        out.text(entry.key);
        if (const int* number = std::get_if<int>(&entry.value)) {
            // The byte before each value names its type, 0 for a number and 1 for a text, and
            // readPrefs picks its branch by it.
            out.byte(0);
            out.signedVarint(*number);
        } else {
            out.byte(1);
            out.text(std::get<std::string>(entry.value));
        }
    }
    out.varint(start.labels.size());
    for (const auto& [key, value] : start.labels) {
        out.text(key);
        out.text(value);
    }
}

// Appends the entries to start.prefs and returns a problem or none. None can also mean that the
// bytes ran out midway; readStart tests for that after the labels.
std::optional<std::string> readPrefs(ByteReader& in, ReplayStart& start) {
    const std::uint64_t count = in.varint();
    if (count > kMostEntries) return "too many preferences";
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        PreferenceEntry entry;
        entry.key = in.text(kLongestText);
        const std::uint8_t type = in.byte();
        if (type == 0) {
            const std::int64_t number = in.signedVarint();
            // Compared in 64 bits, before the cast could change the value: 2147483648 would turn
            // into -2147483648.
            if (number < INT32_MIN || number > INT32_MAX) return "a preference out of range";
            entry.value = static_cast<int>(number);
        } else if (type == 1) {
            entry.value = in.text(kLongestText);
        } else {
            return "a preference of an unknown kind";
        }
        start.prefs.push_back(std::move(entry));
    }
    return std::nullopt;
}

std::optional<std::string> readStart(ByteReader& in, ReplayStart& start) {
    start.seed = in.varint();
    const std::uint64_t fps = in.varint();
    // Checked while still unsigned and 64 bits wide, so a huge value cannot wrap into the range
    // when it becomes an int.
    if (fps < 1 || fps > 1000) return "a frame rate out of range";
    start.fps = static_cast<int>(fps);
    start.scene = in.text(kLongestText);
    start.mode = in.text(kLongestText);
    start.location = in.text(kLongestText);
    const std::uint8_t flags = in.byte();
    if ((flags & hasBike) != 0) {
        const std::int64_t bike = in.signedVarint();
        if (bike < 0 || bike > 1000) return "a bike out of range";
        start.bike = static_cast<int>(bike);
    }
    if ((flags & hasDensity) != 0) start.density = in.f32();
    start.screenWidth = in.f32();
    start.screenHeight = in.f32();
    // Asks whether the size is in range and negates the answer, so NaN is refused too: every
    // ordered comparison with NaN is false.
    if (!(start.screenWidth >= 1.0f && start.screenWidth <= 100000.0f && start.screenHeight >= 1.0f &&
          start.screenHeight <= 100000.0f)) {
        return "a bad screen size";
    }
    start.pixelsPerPoint = in.f32();
    if (!(start.pixelsPerPoint > 0.0f && start.pixelsPerPoint < 1000.0f)) return "a bad pixel density";
    start.date = in.text(16);
    // Without hasAds the value stays unset, whatever the adsOn bit says.
    if ((flags & hasAds) != 0) start.ads = (flags & adsOn) != 0;
    start.offline = (flags & isOffline) != 0;
    start.menuDensity = (flags & atMenuDensity) != 0;
    start.daily = (flags & isDaily) != 0;
    if (auto problem = readPrefs(in, start)) return problem;
    const std::uint64_t labels = in.varint();
    if (labels > kMostEntries) return "too many labels";
    for (std::uint64_t i = 0; i < labels && in.ok(); ++i) {
        std::string key = in.text(kLongestText);
        start.labels.emplace_back(std::move(key), in.text(kLongestText));
    }
    // One test after the last field stands for the reads before it.
    if (!in.ok()) return "its start ends early";
    return std::nullopt;
}

// Covers the header up to the CRC field, which cannot include itself. The header passed in must
// hold at least 16 bytes: encode passes exactly 16, decode all 20.
std::uint32_t checksum(std::span<const std::uint8_t> header, std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> covered(header.begin(), header.begin() + 16);
    covered.insert(covered.end(), payload.begin(), payload.end());
    return Crc32::of(covered);
}

std::variant<Replay, ReplayError> damaged(const std::string& why) {
    return ReplayError{"the replay is damaged: " + why};
}

}  // namespace

// The payload is built first because the header states its length and checksum. The events go in
// unchanged and without a length of their own, since they run to the payload's end.
std::vector<std::uint8_t> ReplayFile::encode(const Replay& replay) {
    std::vector<std::uint8_t> payload;
    ByteWriter body(payload);
    writeStart(body, replay.start);
    body.varint(replay.frames);
    payload.insert(payload.end(), replay.events.begin(), replay.events.end());

    std::vector<std::uint8_t> file;
    ByteWriter out(file);
    for (const char c : kMagic) out.byte(static_cast<std::uint8_t>(c));
    out.u16(formatVersion);
    out.u16(0);
    out.u32(replay.start.rulesVersion);
    out.u32(static_cast<std::uint32_t>(payload.size()));
    // At this point the file holds exactly the 16 bytes the checksum covers (4 + 2 + 2 + 4 + 4),
    // so this has to stay the header's last field.
    out.u32(checksum(file, payload));
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

std::variant<Replay, ReplayError> ReplayFile::decode(std::span<const std::uint8_t> bytes, std::uint32_t rulesVersion) {
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        return ReplayError{"not a motolane replay"};
    }
    // Must come before the header is sliced off: first() on a shorter span is undefined behaviour.
    if (bytes.size() < headerBytes) return ReplayError{"the replay is cut short in its header"};
    if (bytes.size() > maxBytes) return ReplayError{"the replay is larger than " + std::to_string(maxBytes) + " bytes"};
    ByteReader header(bytes.first(headerBytes));
    header.u32();
    const std::uint16_t format = header.u16();
    header.u16();
    const std::uint32_t rules = header.u32();
    const std::uint32_t length = header.u32();
    const std::uint32_t crc = header.u32();
    if (format == 0) return damaged("a format version of 0");
    // Tested before the length and the checksum, so a newer file is reported as newer and not as
    // damaged.
    if (format > formatVersion) {
        return ReplayError{"the replay's format version " + std::to_string(format) +
                           " is newer than this build reads (" + std::to_string(formatVersion) + ")"};
    }
    const std::size_t available = bytes.size() - headerBytes;
    // The payload must fill the rest of the file exactly. With 100 bytes in the file 80 are
    // available: a stated length of 90 is cut short, one of 70 leaves 10 bytes too many.
    if (length > available) {
        return ReplayError{"the replay is cut short: " + std::to_string(available) + " of " + std::to_string(length) +
                           " bytes"};
    }
    if (length < available) return damaged(std::to_string(available - length) + " bytes after its end");
    const std::span<const std::uint8_t> payload = bytes.subspan(headerBytes);
    if (checksum(bytes.first(headerBytes), payload) != crc) return damaged("its checksum does not match");
    // Comes after the checksum, so a changed bit in the version field is reported as damage and
    // not as other rules.
    if (rules != rulesVersion) {
        return ReplayError{"this replay was made by rules version " + std::to_string(rules) +
                           " and this build rides version " + std::to_string(rulesVersion)};
    }
    Replay replay;
    replay.start.rulesVersion = rules;
    ByteReader in(payload);
    if (auto problem = readStart(in, replay.start)) return damaged(*problem);
    replay.frames = in.varint();
    if (!in.ok() || replay.frames > kMostFrames) return damaged("a bad frame count");
    // Whatever follows the frame count is the event stream.
    replay.events.assign(payload.begin() + static_cast<std::ptrdiff_t>(in.position()), payload.end());
    // Walks the whole stream once, so damage is found on loading and not in the middle of
    // playback.
    if (std::string problem = ReplayEvents::check(replay.events); !problem.empty()) return damaged(problem);
    return replay;
}

std::variant<Replay, ReplayError> ReplayFile::read(const std::string& path, std::uint32_t rulesVersion) {
    std::error_code error;
    // Some platforms let a stream open a folder and fail only on reading. If the test itself fails
    // it gives false, and opening the file reports the reason.
    if (std::filesystem::is_directory(path, error)) return ReplayError{"'" + path + "' is a folder, not a replay"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return ReplayError{"cannot read the replay '" + path + "': " + std::strerror(errno)};
    std::vector<std::uint8_t> bytes;
    char chunk[65536];
    // A short last chunk makes read() fail while gcount() still tells its size: 70000 bytes arrive
    // as 65536 and then 4464.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + file.gcount());
        // Tested after each chunk, so an oversized file is given up at most one chunk past the
        // limit.
        if (bytes.size() > maxBytes) return ReplayError{"'" + path + "' is too large to be a replay"};
    }
    auto decoded = decode(bytes, rulesVersion);
    if (auto* problem = std::get_if<ReplayError>(&decoded)) problem->message = path + ": " + problem->message;
    return decoded;
}

std::optional<std::string> ReplayFile::write(const std::string& path, const Replay& replay) {
    const std::vector<std::uint8_t> bytes = encode(replay);
    // In the same folder, because a rename replaces a file in one step only within one file
    // system. The process id keeps two running games from sharing a temporary file.
    const std::string temporary = path + ".part" + std::to_string(::getpid());
    const std::string cannot = "cannot write the replay '" + path + "': ";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return cannot + std::strerror(errno);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // On the disk before the rename, so a power cut cannot leave an empty file under the name.
    ok = ok && ::fsync(::fileno(file)) == 0;
    // Saved before fclose and remove can overwrite errno.
    const int writeError = errno;
    // fclose stands first, so the file is closed even when a write has failed.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::remove(temporary.c_str());
        return cannot + std::strerror(writeError != 0 ? writeError : EIO);
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return cannot + error.message();
    }
    return std::nullopt;
}

}  // namespace motolane
