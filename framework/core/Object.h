// Root of the object model: run-time class records, creation by name, and serialisation through CArchive.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class CArchive;
class CObject;

// One per class. Records are constant-initialised, so they are usable during static initialisation.
struct CRuntimeClass {
    const char* m_lpszClassName;
    std::uint32_t m_wSchema; // kNoSchema: the class is never written to files
    std::unique_ptr<CObject> (*m_pfnCreateObject)(); // nullptr: no dynamic creation
    const CRuntimeClass* m_pBaseClass; // nullptr only for CObject

    static constexpr std::uint32_t kNoSchema = 0xFFFF;

    std::unique_ptr<CObject> CreateObject() const; // nullptr when the class cannot be created
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // Only classes registered with CClassRegistration are found: those are what a file may name.
    static const CRuntimeClass* FromName(std::string_view className);
};

// A static instance in the class's .cpp enters the record into the list searched by FromName.
struct CClassRegistration {
    explicit CClassRegistration(const CRuntimeClass& record);
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* pClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(ClassName) (&ClassName::class##ClassName)

// In the class body: the record and its accessor.
#define GLIM_DECLARE_RUNTIME_CLASS(ClassName)                                                                \
public:                                                                                                      \
    static const CRuntimeClass class##ClassName;                                                             \
    const CRuntimeClass* GetRuntimeClass() const override;

// In the .cpp. Schema CRuntimeClass::kNoSchema for classes that never reach a file.
#define GLIM_IMPLEMENT_RUNTIME_CLASS(ClassName, BaseClassName, schema, pfnCreate)                            \
    const CRuntimeClass ClassName::class##ClassName {                                                        \
#ClassName, schema, pfnCreate, RUNTIME_CLASS(BaseClassName)                                          \
    };                                                                                                       \
    const CRuntimeClass* ClassName::GetRuntimeClass() const                                                  \
    {                                                                                                        \
        return RUNTIME_CLASS(ClassName);                                                                     \
    }

template <class T> std::unique_ptr<CObject> CreateObjectOf()
{
    return std::make_unique<T>();
}
