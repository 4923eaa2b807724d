/*
 * Turns a Packet into bytes and back. Encoding appends the fields to a Writer, which cuts long
 * texts and tables; decoding takes them off the front of a Reader in the same order, so a change
 * on one side needs its twin on the other. The Reader carries on after an error but remembers it,
 * and decodePacket gives its verdict at the end.
 */
#include "platform/net/wire/rooms.h"

#include <algorithm>

namespace ib::wire {
namespace {

// Counts and lengths are one byte, numbers four, little-endian. A value is its variant index and then itself.

struct Writer {
    std::string bytes;

    void byte(std::size_t value) { bytes += char(value); }
    void write(bool value) { byte(value); }
    void write(int value) {
        // 300 goes out as the bytes 2C 01 00 00. The cast keeps the bits of a negative number, and
        // number() puts them back.
        for (int shift = 0; shift < 32; shift += 8) byte(std::uint32_t(value) >> shift);
    }
    void write(const std::string& text) {
        byte(std::min(text.size(), kLongestText));
        bytes.append(text, 0, kLongestText);
    }
    void write(const Table& table) {
        std::size_t left = std::min(table.size(), kMostEntries);
        byte(left);
        for (auto entry = table.begin(); left > 0; --left, ++entry) {
            write(entry->first);
            byte(entry->second.index());
            // The type held picks the overload, and the index before it tells Reader::value what
            // follows: 0 bool, 1 int, 2 text. Reordering the types of Value changes the format.
            std::visit([this](const auto& value) { write(value); }, entry->second);
        }
    }
};

/// Reading past the end gives zeros and marks the packet broken.
struct Reader {
    std::string_view bytes;
    bool broken = false;

    std::string_view take(std::size_t count) {
        // Asked for 5 bytes with 3 left, this gives the 3 and sets broken, which nothing clears.
        broken |= count > bytes.size();
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(taken.size());
        return taken;
    }
    std::uint8_t byte() {
        const std::string_view taken = take(1);
        return taken.empty() ? 0 : std::uint8_t(taken[0]);
    }
    int number() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t(byte()) << shift;
        return int(value);
    }
    std::string text() { return std::string(take(byte())); }
    Value value() {
        switch (byte()) {
        case 0: return byte() != 0;
        case 1: return number();
        case 2: return text();
        default: broken = true; return false;
        }
    }
    Table table() {
        Table entries;
        // A broken packet ends the loop at the first failed entry, whatever count it announced.
        for (int left = byte(); left > 0 && !broken; --left) {
            std::string key = text();
            entries[std::move(key)] = value();
        }
        return entries;
    }
};

} // namespace

const Table& Packet::table(std::size_t index) const {
    // Static, so that the reference outlives the call.
    static const Table none;
    return index < tables.size() ? tables[index] : none;
}

std::string encode(const Packet& packet) {
    Writer out;
    out.byte(std::size_t(packet.kind));
    out.byte(packet.code);
    out.write(packet.number);
    out.write(packet.text);
    out.byte(packet.tables.size());
    for (const Table& table : packet.tables) out.write(table);
    return std::move(out.bytes);
}

std::optional<Packet> decodePacket(std::string_view bytes) {
    if (bytes.size() > kLargestPacket) return std::nullopt;
    Reader in{bytes};
    // Braces evaluate their parts from left to right, and the reads rely on that order.
    Packet packet{Packet::Kind(in.byte()), in.byte(), in.number(), in.text()};
    for (int left = in.byte(); left > 0 && !in.broken; --left) packet.tables.push_back(in.table());
    // Left-over bytes are refused like missing ones, and so is a kind byte above 2, which the cast
    // let through.
    if (in.broken || !in.bytes.empty() || packet.kind > Packet::Kind::Event) return std::nullopt;
    return packet;
}

} // namespace ib::wire
