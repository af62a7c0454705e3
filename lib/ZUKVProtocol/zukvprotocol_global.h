#pragma once
#include <QtGlobal>

#if defined(ZUKVPROTOCOL_LIBRARY)
#define ZUKVPROTOCOL_EXPORT Q_DECL_EXPORT
#else
#define ZUKVPROTOCOL_EXPORT Q_DECL_IMPORT
#endif

// Unsigned 8-bit byte of signal signatures.
typedef unsigned char tdu1;

enum PROTOCOL_TYPE {
    PROTOCOL_NONE = 0,
    PROTOCOL_FCS_MR = 1, // multirotor
    PROTOCOL_FCS_FW = 2, // fixed wing
    PROTOCOL_FCS_QP = 3, // VTOL quad-plane
    PROTOCOL_ENGINE = 4,
    PROTOCOL_SBUS = 5,
};
