#pragma once
// What the take-off and landing pages share in their tables: boxes, combos and transfer
// options.
#include "zuparapagekit.h"

namespace autotl {

// A float in a spin box; the range record under group (null: directly under the page element).
inline ZuParaField real(
    const char* member, ZuName box, ZuName caption, ZuName range, const char* cfg, const char* group = nullptr)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, group);
}

// An integer box; a float edited in it is cut toward zero (a whole number stays as it is).
inline ZuParaField whole(
    const char* member, ZuName box, ZuName caption, ZuName range, const char* cfg, const char* group = nullptr)
{
    return ZuParaField::member(member)
        .shown(box, caption, range)
        .config(cfg, group)
        .intRange(100, 0, 1)
        .scaled(1, true);
}

// A byte shown as the index of a two-item combo.
inline ZuParaField choice(const char* member, const char* box, const char* caption, const char* off, const char* on)
{
    return ZuParaField::member(member).combo(box, caption, { off, on });
}

// One structure per button, no timer; the box of a refused upload (null: none).
inline ZuTransferOptions singleOptions(
    const char* refusedKey, ZuTransferOptions::FailedDownload failedDownload, int queueSlots = 10)
{
    ZuTransferOptions o;
    o.refusal = ZuTransferOptions::EndAsFailure;
    o.failedDownload = failedDownload;
    o.forbiddenInBatch = ZuTransferOptions::ShowBox;
    o.refusedTextKey = refusedKey;
    o.queueSlots = queueSlots;
    return o;
}

// A chain: 1000 ms per step, three resends shared by time-outs, wrong replies and refusals; a
// refused step shows the registry's values again; the give-up box only in manual mode.
inline ZuTransferOptions chainOptions(ZuTransferOptions::Flash flash, int queueSlots = 10)
{
    ZuTransferOptions o = singleOptions(nullptr, ZuTransferOptions::StayDownloading, queueSlots);
    o.timer = true;
    o.timeoutMs = 1000;
    o.maxRetries = 3;
    o.refusal = ZuTransferOptions::ResendRestoredThenFail;
    o.giveUp = ZuTransferOptions::QuietInBatch;
    o.flash = flash;
    return o;
}

} // namespace autotl
