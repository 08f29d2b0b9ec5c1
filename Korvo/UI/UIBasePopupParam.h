#pragma once

#include <memory>
#include <string>

#include "Korvo/Pool/ObjectPoolManager.h"
#include "Korvo/UI/PopupCallback.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Korvo::UI
{

/// The record a framework popup is opened with: where its view goes and which template it is,
/// the opener's callbacks and the close lock. Records are pooled per class:
/// `MyParam::Create()` (derive `class MyParam : public UIBasePopupParam<MyParam>`) hands out a
/// reset record, `MyParam::Dispose(record)` gives it back. UIBasePopupParam<> is the record
/// itself; the fluent setters of UIBasePopupContextExtention fill it.
template <typename T = void> class UIBasePopupParam;

template <> class UIBasePopupParam<void>
{
public:
	virtual ~UIBasePopupParam() = default;

	/// Where the view is placed; reads null once that transform is gone.
	Engine::Ref<Engine::Transform> popupRoot;
	/// The view template's name, and the resource folder it is in (with its trailing '/').
	std::string popupName;
	std::string popupPath;
	bool isLockClose = false;

	PopupCallback& OnConfirmCallback() { return m_onConfirmCallback; }
	PopupCallback& OnCancelCallback() { return m_onCancelCallback; }
	PopupCallback& OnCloseCallback() { return m_onCloseCallback; }
	bool IsLockClose() const { return isLockClose; }
	void SetIsLockClose(bool lock) { isLockClose = lock; }

	/// Resets the callbacks and the lock; root, name and path keep what they held, so a record
	/// class can set them once.
	virtual void Initialize()
	{
		m_onConfirmCallback.Clear();
		m_onCancelCallback.Clear();
		m_onCloseCallback.Clear();
		isLockClose = false;
	}
	/// Runs when the popup of this record closes.
	virtual void OnExit() {}

private:
	PopupCallback m_onConfirmCallback;
	PopupCallback m_onCancelCallback;
	PopupCallback m_onCloseCallback;
};

template <typename T> class UIBasePopupParam : public UIBasePopupParam<>
{
public:
	/// A pooled record (a new one when the pool is empty), reset.
	static std::shared_ptr<T> Create()
	{
		std::shared_ptr<T> record = ObjectPoolManager<T>::Instance()->Get();
		record->Initialize();
		return record;
	}
	/// Hands the record back for reuse (nothing is reset until its next Create).
	static void Dispose(std::shared_ptr<T> t) { ObjectPoolManager<T>::Instance()->Return(std::move(t)); }
};

} // namespace Korvo::UI
