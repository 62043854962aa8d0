#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

// Count block shared by every copy of one CPokerSharedPointer. It keeps the
// object as it was first wrapped, together with a deleter bound to that
// original type, so that a copy converted to another interface still deletes
// the object through its own destructor.
struct SPokerSharedCountBlock
{
    std::atomic<int32_t> m_count{1};
    void* m_pStoredObject = nullptr;
    void (*m_pfnDelete)(void*) = nullptr;
};

template <class T>
class CPokerSharedPointer
{
    template <class U> friend class CPokerSharedPointer;

public:
    // A default pointer owns a count block of its own and holds no object.
    CPokerSharedPointer() : m_pObject(nullptr), m_pCount(new SPokerSharedCountBlock) {}

    // Takes ownership of p (also when p is null): new count block, count 1.
    template <class Y>
        requires std::is_convertible_v<Y*, T*>
    explicit CPokerSharedPointer(Y* p)
        : m_pObject(p), m_pCount(new SPokerSharedCountBlock)
    {
        m_pCount->m_pStoredObject = const_cast<void*>(static_cast<const volatile void*>(p));
        m_pCount->m_pfnDelete = [](void* o) { delete static_cast<Y*>(o); };
    }

    explicit CPokerSharedPointer(std::nullptr_t) : CPokerSharedPointer() {}

    CPokerSharedPointer(const CPokerSharedPointer& o) : m_pObject(o.m_pObject), m_pCount(o.m_pCount) { AddRef(); }

    CPokerSharedPointer(CPokerSharedPointer&& o) noexcept : m_pObject(o.m_pObject), m_pCount(o.m_pCount)
    {
        o.m_pObject = nullptr;
        o.m_pCount = nullptr;
    }

    // Implicit conversion to a base interface.
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    CPokerSharedPointer(const CPokerSharedPointer<U>& o) : m_pObject(o.m_pObject), m_pCount(o.m_pCount)
    {
        AddRef();
    }

    // Conversion to a derived class: the receiver decides, after looking at
    // the message id, so it must be spelled out.
    template <class U>
        requires(!std::is_same_v<U, T> && !std::is_convertible_v<U*, T*> &&
                 requires(U* u) { static_cast<T*>(u); })
    explicit CPokerSharedPointer(const CPokerSharedPointer<U>& o)
        : m_pObject(static_cast<T*>(o.m_pObject)), m_pCount(o.m_pCount)
    {
        AddRef();
    }

    ~CPokerSharedPointer() { Reset(); }

    CPokerSharedPointer& operator=(const CPokerSharedPointer& o)
    {
        if (this != &o)
        {
            CPokerSharedPointer tmp(o);
            Swap(tmp);
        }
        return *this;
    }

    CPokerSharedPointer& operator=(CPokerSharedPointer&& o) noexcept
    {
        if (this != &o)
        {
            Reset();
            m_pObject = o.m_pObject;
            m_pCount = o.m_pCount;
            o.m_pObject = nullptr;
            o.m_pCount = nullptr;
        }
        return *this;
    }

    // Drops this reference; the last one deletes the stored object and the block.
    void Reset()
    {
        SPokerSharedCountBlock* block = m_pCount;
        m_pObject = nullptr;
        m_pCount = nullptr;
        if (!block)
            return;
        if (block->m_count.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        if (block->m_pStoredObject && block->m_pfnDelete)
            block->m_pfnDelete(block->m_pStoredObject);
        delete block;
    }

    void Swap(CPokerSharedPointer& o) noexcept
    {
        std::swap(m_pObject, o.m_pObject);
        std::swap(m_pCount, o.m_pCount);
    }

    T* get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    bool IsNull() const { return m_pObject == nullptr; }
    explicit operator bool() const { return m_pObject != nullptr; }

    // Current number of pointers sharing the count block (0 without a block).
    int32_t UseCount() const { return m_pCount ? m_pCount->m_count.load(std::memory_order_acquire) : 0; }
    bool HasCountBlock() const { return m_pCount != nullptr; }
    bool SharesOwnershipWith(const void* countBlock) const { return m_pCount == countBlock; }
    const void* CountBlock() const { return m_pCount; }

private:
    void AddRef()
    {
        if (m_pCount)
            m_pCount->m_count.fetch_add(1, std::memory_order_relaxed);
    }

    T* m_pObject;
    SPokerSharedCountBlock* m_pCount;
};

// The receiver's explicit conversion after it has checked the message id.
template <class T, class U>
CPokerSharedPointer<T> PokerStaticCast(const CPokerSharedPointer<U>& p)
{
    return CPokerSharedPointer<T>(p);
}
