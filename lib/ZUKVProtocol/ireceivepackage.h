#pragma once
// Receiver of reassembled packages. Header-only, so a link library can
// implement it without linking the protocol library.
#include <QtGlobal>

class IReceivePackage {
public:
    virtual ~IReceivePackage() { }

    // A package whose CRC matched; package holds length bytes, valid during the call only.
    virtual void onReceiveSuccess(const uchar* package, uchar length) = 0;
    // A package whose CRC did not match.
    virtual void onReceiveFailure(const uchar* package, uchar length) = 0;
};
