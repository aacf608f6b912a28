// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/input_log.h"
#include "platform/little_endian.h"

#include <cstdint>

// Decodes the log's byte stream one item at a time. ReadInputLogItem gets the tag's fixed payload
// length from PayloadSize, checks that the whole item lies within the data, and then fills only
// that tag's fields. The length leaves out the tag byte, and SIZE_MAX marks an unknown tag. A new
// tag therefore needs both its length and its decoding here.
static size_t PayloadSize(uint8_t tag) {
    switch (tag) {
    case LogFrame:
    case LogMouseSame:
    case LogFocusSame:
        return 0;
    case LogEmptyPolls:
        return 2;
    case LogEvent:
        return 4;
    case LogMouse:
        return 5;
    case LogFocus:
    case LogTicksNear:
        return 1;
    case LogTicks:
        return 4;
    case LogCheckpoint:
        return 8;
    default:
        return SIZE_MAX;
    }
}

bool ReadInputLogItem(const uint8_t* data, size_t size, size_t* at, InputLogItem* item) {
    if (*at >= size) {
        return false;
    }
    uint8_t tag = data[*at];
    size_t payload = PayloadSize(tag);
    // *at is below size here, so the subtraction can't wrap. On any failure *at stays where it
    // was.
    if (payload == SIZE_MAX || size - *at - 1 < payload) {
        return false;
    }
    const uint8_t* p = data + *at + 1;
    *item = {};
    item->Tag = static_cast<InputLogTag>(tag);
    switch (tag) {
    case LogEmptyPolls:
        item->Count = ReadLittle(p, 2);
        // PlayPoll takes 1 off the count, so a 0 would wrap into a huge run.
        if (item->Count == 0) {
            return false;
        }
        break;
    case LogEvent:
        item->Type = p[0];
        item->Button = p[1];
        item->Key = static_cast<uint16_t>(ReadLittle(p + 2, 2));
        break;
    case LogMouse:
        item->X = static_cast<int16_t>(ReadLittle(p, 2));
        item->Y = static_cast<int16_t>(ReadLittle(p + 2, 2));
        item->Buttons = p[4];
        break;
    case LogFocus:
        item->Focus = p[0];
        break;
    case LogTicksNear:
        item->TicksAfter = p[0];
        break;
    case LogTicks:
        item->TicksAfter = static_cast<int32_t>(ReadLittle(p, 4));
        break;
    case LogCheckpoint:
        item->Checksum = ReadLittle(p, 4) | static_cast<uint64_t>(ReadLittle(p + 4, 4)) << 32;
        break;
    default:
        break;
    }
    *at += 1 + payload;
    return true;
}
