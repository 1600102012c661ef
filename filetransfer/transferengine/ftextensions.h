// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

class FTPacket;

// What two engines of this project agree on beyond the plain packets. Each side that
// offers anything announces it once, first thing on the data connection; a feature is
// used only once the partner's announcement has arrived and offers it too. A side that
// offers nothing never announces and so sends only the plain packets.
class FTExtensions final
{
public:
    enum Feature : uint64_t {
        Verify = 0x1, // the sender sends each file's digest before the packet that ends it
        Resume = 0x2, // the receiver offers partial files for the sender to continue
    };

    // Partial-file offers one transfer makes or takes at most, and the longest name one
    // may carry.
    static constexpr size_t MaxPartialOffers = 10000;
    static constexpr size_t MaxOfferedNameBytes = 4096;

    // Features this side offers; 0 makes a plain engine.
    void offer(uint64_t features) { offered = features; }
    uint64_t offeredFeatures() const { return offered; }
    bool announces() const { return offered != 0; }

    // This side's announcement, once: false when it was made already or nothing is offered.
    bool takeAnnouncement(FTPacket &packet);
    // Looks at every packet the partner sent: true when it was the partner's announcement,
    // which the caller then handles no further.
    bool note(const FTPacket &packet);

    // The partner announced, or sent a plain packet first (it announces nothing, then).
    bool isPartnerKnown() const { return partnerKnown; }
    bool hasPartnerAnnounced() const { return partnerAnnounced; }
    bool isAgreed(Feature feature) const { return (offered & partnerFeatures & feature) != 0; }

private:
    uint64_t offered = 0;
    uint64_t partnerFeatures = 0;
    bool announced = false;
    bool partnerAnnounced = false;
    bool partnerKnown = false;
};
