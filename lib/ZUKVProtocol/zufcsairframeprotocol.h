#pragma once
// One airframe family on the controller's command set. The family is its telemetry class (record
// ids and sizes come from its Layout), its type and its last feature id; Self is the concrete
// class that clone() makes.
#include "zufcsprotocolbase.h"
#include "zutelemetrydata.h"

#include <QtEndian>
#include <cstddef>

template <class Self, class Telemetry, PROTOCOL_TYPE Type, uint LastFeatureId, class Base = ZUFcsProtocolBase>
class ZUFcsAirframeProtocol : public Base {
    using Layout = typename Telemetry::Layout;
    using HfRecord = typename Layout::HfRecord;

public:
    ZUFcsAirframeProtocol()
    {
        this->m_type = Type;
        this->m_header = 0x0EAB;
    }

    ~ZUFcsAirframeProtocol() override
    {
        delete this->m_telemetry;
        this->m_telemetry = nullptr;
    }

    ZUProtocolBase* clone() override
    {
        auto* copy = new Self;
        copy->assign(this);
        return copy;
    }

    // Every feature id of the family (all lie in 1 to LastFeatureId); an existing telemetry object stays.
    void init() override
    {
        if (!this->m_telemetry) this->m_telemetry = new Telemetry;
        for (uint id = 1; id <= LastFeatureId; ++id)
            ZUFcsAirframeProtocol::addFeature(id);
    }

    // Enters id with the address of its telemetry field; false for an id the family lacks.
    bool addFeature(uint id) override
    {
        if (!this->m_telemetry) return false;
        const quintptr field = telemetry()->featureAddress(id);
        if (!field) return false;
        this->m_features.insert(id, field);
        return true;
    }

    // Base, extern or smart-battery record first, then airborne data.
    int change2RealValue(const uchar* package) override
    {
        if (!this->m_telemetry || !package) return 0;
        const int result = this->m_telemetry->convertFromBuffer(package);
        return result ? result : this->m_telemetry->convertPdrFromBuffer(package);
    }

    bool isHeaderDataChanged() override { return this->m_header == 0x0EAB; }

    // The received package's first record read as a high-frequency record.
    QString getOutputString() const override
    {
        const uchar* d = this->m_rxBuf + ZUTelemetry::RecordDataOffset;
        auto i16 = [d](int at) { return qFromLittleEndian<qint16>(d + at); };
        auto i32 = [d](int at) { return qFromLittleEndian<qint32>(d + at); };
        return QString::asprintf("%.01f, %.01f, %.01f, %.01f, %.01f, %.01f, %.07f, %.07f %d, %d, %d, %d, %d\n",
            i16(3) * 0.1, i16(5) * 0.1, i16(7) * 0.1, i16(9) * 0.1, i16(11) * 0.1, i16(13) * 0.1, i32(19) * 1e-7,
            i32(15) * 1e-7, i32(23), int(i16(27)), int(i16(29)), int(i16(31)),
            int(d[offsetof(HfRecord, satelliteNum)]));
    }

    uchar packageBaseSize() const override { return Layout::PackageBaseSize; }
    uchar packageExternSize() const override { return Layout::PackageExternSize; }
    uchar pdrPackageSize() const override { return Layout::PdrPackageSize; }
    bool isTelemetryData(uchar id) const override { return isFamilyTelemetryId<Layout>(id); }
    bool isTelemetryDataBase(uchar id) const override { return id == Layout::BaseId; }
    bool isTelemetryDataExtern(uchar id) const override { return id == Layout::ExternId; }

    // data as the telemetry class's loadFromBuffer takes it (the record data, or the whole package).
    int fromBuffer(const uchar* data, uchar length) override
    {
        return this->m_telemetry && data ? telemetry()->loadFromBuffer(data, length) : 0;
    }

    bool isExtern() const override { return this->m_telemetry && this->m_telemetry->externRecord; }

private:
    ZUFcsTelemetryDataBase* telemetry() const { return static_cast<ZUFcsTelemetryDataBase*>(this->m_telemetry); }
};
