// CPeg: its serialised fields and the block allocator that keeps large pictures cheap to load.
#include "Peg.h"

#include "Archive.h"

#include <new>

GLIM_IMPLEMENT_RUNTIME_CLASS(CPeg, CObject, 1, &CreateObjectOf<CPeg>)

namespace {

const CClassRegistration s_registerPeg(CPeg::classCPeg);

// Free list over blocks of pegs. Plain data with constant initialisation and no destructor, so pegs
// owned by static objects can still be freed at exit. Blocks go back to the heap when the last peg
// does. The program has one thread; pegs are made and freed on it.
struct CPegPool {
    struct Node {
        Node* pNext;
    };
    struct Block {
        Block* pNext;
        alignas(std::max_align_t) unsigned char pegs[1];
    };
    static constexpr std::size_t kPegsPerBlock = 1024;
    static_assert(sizeof(CPeg) >= sizeof(Node));

    Block* pBlocks = nullptr;
    Node* pFree = nullptr;
    // The newest block is handed out front to back, so its memory is first written by the pegs.
    unsigned char* pFresh = nullptr;
    unsigned char* pFreshEnd = nullptr;
    std::size_t nLive = 0;

    void* Allocate()
    {
        ++nLive;
        if (Node* n = pFree) {
            pFree = n->pNext;
            return n;
        }
        if (pFresh == pFreshEnd)
            Grow();
        void* p = pFresh;
        pFresh += sizeof(CPeg);
        return p;
    }

    void Release(void* p) noexcept
    {
        auto* n = static_cast<Node*>(p);
        n->pNext = pFree;
        pFree = n;
        if (--nLive == 0) {
            while (pBlocks) {
                Block* next = pBlocks->pNext;
                ::operator delete(pBlocks);
                pBlocks = next;
            }
            pFree = nullptr;
            pFresh = pFreshEnd = nullptr;
        }
    }

    void Grow()
    {
        void* raw = ::operator new(offsetof(Block, pegs) + kPegsPerBlock * sizeof(CPeg));
        auto* block = static_cast<Block*>(raw);
        block->pNext = pBlocks;
        pBlocks = block;
        pFresh = static_cast<unsigned char*>(raw) + offsetof(Block, pegs);
        pFreshEnd = pFresh + kPegsPerBlock * sizeof(CPeg);
    }
};

constinit CPegPool s_pool;

} // namespace

void* CPeg::operator new(std::size_t size)
{
    // A derived class has another size: it takes the ordinary heap.
    return size == sizeof(CPeg) ? s_pool.Allocate() : ::operator new(size);
}

void CPeg::operator delete(void* p, std::size_t size) noexcept
{
    if (!p)
        return;
    if (size == sizeof(CPeg))
        s_pool.Release(p);
    else
        ::operator delete(p);
}

void CPeg::Serialize(CArchive& ar)
{
    // Loading first and without a call of its own: a large picture comes through here once per peg.
    if (ar.IsLoading()) [[likely]] {
        ar.ReadInt32s(m_nX, m_nY, m_nType);
        return;
    }
    Store(ar);
}

void CPeg::Store(CArchive& ar) const
{
    ar.WriteInt32s(m_nX, m_nY, m_nType);
}
