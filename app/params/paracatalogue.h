#pragma once
// Catalogue of the control-parameter structures: one row per structure in
// registration order, plus the per-channel families. Plain data without Qt, so
// that tools (the simulated controller) can include it.
#include <cstdint>
#include <string>
#include <vector>

#include "zukvprotocol_global.h"

class QJsonObject;
class ZuPlaneParaManage;

namespace zucat {

// A structure converter: a member operation of the registry that writes the
// structure into, or reads it from, a JSON object.
using Converter = bool (ZuPlaneParaManage::*)(QJsonObject&);

// Registration groups, in catalogue order.
enum Group : std::uint8_t { Common, QP, MR, FW, MRLoop, FWLoop };

// Wire ids that are not structure ids.
enum : int {
    kWireOwnCommand = -1, // travels with commands of its own
    kWireNone = -2, // nothing transfers it (also: the vehicle type lacks it)
};

constexpr const char* kKeyPrefix = "Taluno.keldro.adjctrl.";
constexpr int kStructureCount = 171;
constexpr int kChannelCount = 55;
constexpr int kFamilyCount = 4;

struct Para {
    const char* name; // structure name; the key is kKeyPrefix followed by it
    int size;
    Group group;
    int wireId; // structure id, kWireOwnCommand or kWireNone
    int qpWireId; // the id on QP (differs for two structures)
    const char* object; // name of the structure object in the parameter file
    Converter reader; // null: no converter
    Converter writer;

    constexpr Para onQP(int id) const
    {
        Para p = *this;
        p.qpWireId = id;
        return p;
    }
};

struct ChannelFamily {
    const char* keyText; // full key with "%1" for the channel number (from 1)
    int count;
    int size;
    int firstWireId; // wire id of channel 1
    int splitAfter; // channels after this one continue at secondWireId (count: no split)
    int secondWireId;
};

template <typename T> struct Span {
    const T* items;
    int count;
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    const T& operator[](int i) const { return items[i]; }
};

// The structures in registration order (groups in the order of Group).
Span<Para> paras();
// ActuatorPWMInfo, ActuatorSBUSInfo, MatrixPWMInfo, MatixSBUSInfo, in this order.
Span<ChannelFamily> channelFamilies();
enum Family : std::uint8_t { ActuatorPwm, ActuatorSbus, MatrixPwm, MatrixSbus };
const ChannelFamily& family(Family which);

// The groups that a vehicle type (1 MR, 2 FW, 3 QP) registers, in registration
// order; empty for any other type.
std::vector<Group> groupsOf(PROTOCOL_TYPE planeType);
bool hasGroup(PROTOCOL_TYPE planeType, Group group);
// Whether the vehicle type registers the channel families (FW and QP).
bool hasChannels(PROTOCOL_TYPE planeType);

// Full registry key of a structure or of channel n (from 1) of a family.
std::string key(const Para& para);
std::string channelKey(const ChannelFamily& family, int channel);

// Wire id of a structure on a vehicle type; kWireNone when the type lacks it.
int wireId(const Para& para, PROTOCOL_TYPE planeType);
// Wire id of channel n (from 1); kWireNone outside 1..count.
int channelWireId(const ChannelFamily& family, int channel);

// The channel (from 1) of a family that travels under a wire id; 0 when none does.
int channelOfWireId(const ChannelFamily& family, int wireId);
// The family of a channel's name or full key ("ActuatorPWMInfo.PWM3": channel 3) or of the
// family's own ("ActuatorPWMInfo.PWM%1": channel 0), or null (also for a channel outside the
// family's count).
const ChannelFamily* findFamily(const std::string& nameOrKey, int* channel = nullptr);

// Position of a row in paras(), of a family in channelFamilies(), and of a
// channel among all kChannelCount channel entries (-1 when out of range).
int indexOf(const Para& para);
int familyIndexOf(const ChannelFamily& family);
int channelIndex(const ChannelFamily& family, int channel);

// The row of a structure name ("MRAttitudeCtrlPara") or a full key, or null.
const Para* find(const std::string& nameOrKey);

// One registry entry of a vehicle type: a structure or one channel.
struct Item {
    const Para* para; // null for a channel entry
    const ChannelFamily* family; // null for a structure
    int channel; // 1-based channel number, 0 for a structure
    std::string key;
    int size;
    int wireId; // on this vehicle type
};

// Every entry that the registry holds for a vehicle type, in registration order.
std::vector<Item> itemsOf(PROTOCOL_TYPE planeType);

// The entry of a vehicle type that travels under a structure id (not
// kWireOwnCommand or kWireNone); false when there is none.
bool findByWireId(PROTOCOL_TYPE planeType, int wireId, Item& out);

} // namespace zucat
