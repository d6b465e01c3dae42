// One peg of the picture: kind and the top-left pixel of its cell, serialised as X, Y, Type.
#pragma once

#include "Object.h"
#include "PegKinds.h"

#include <cstddef>
#include <cstdint>

class CPeg : public CObject {
    GLIM_DECLARE_RUNTIME_CLASS(CPeg)
public:
    std::int32_t m_nType = 0; // an EPegKind as files store it; any value a file holds is kept
    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;

    CPeg() = default;
    CPeg(std::int32_t nType, std::int32_t nX, std::int32_t nY)
        : m_nType(nType)
        , m_nX(nX)
        , m_nY(nY)
    {
    }
    ~CPeg() override = default;

    EPegKind GetKind() const { return static_cast<EPegKind>(m_nType); }
    void SetKind(EPegKind kind) { m_nType = static_cast<std::int32_t>(kind); }

    void Serialize(CArchive& ar) override;

    // Pegs come from blocks: a picture of a million pegs costs one allocation per block, not per peg.
    // Like everything in the document, pegs are made and freed on the one user-interface thread.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

private:
    // Apart from Serialize, so that loading, which a large picture does per peg, sets up no frame.
    [[gnu::noinline]] void Store(CArchive& ar) const;
};
