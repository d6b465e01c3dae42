// Run-time class records and the list of classes that files may name.
#include "Object.h"

#include <cstring>
#include <vector>

namespace {

// Function-local so that registrations from other translation units' static objects find it built.
std::vector<const CRuntimeClass*>& Registry()
{
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

} // namespace

// The root record has no base, no creator and kNoSchema, so every base chain ends here and
// CreateObject on it gives nullptr.
const CRuntimeClass CObject::classCObject { "CObject", CRuntimeClass::kNoSchema, nullptr, nullptr };

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Records are compared by address, not by name, and a class counts as derived from itself; a
    // null pBaseClass never matches, so the answer is false.
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass) {
        if (p == pBaseClass)
            return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view className)
{
    for (const CRuntimeClass* p : Registry()) {
        // This is a linear search in registration order, so when two records share a name, the one
        // registered first is found.
        if (className == p->m_lpszClassName)
            return p;
    }
    return nullptr;
}

CClassRegistration::CClassRegistration(const CRuntimeClass& record)
{
    for (const CRuntimeClass* p : Registry()) {
        // Registering the same record again leaves it in the list once; a different record with an
        // equal name is still added.
        if (p == &record)
            return;
    }
    Registry().push_back(&record);
}
