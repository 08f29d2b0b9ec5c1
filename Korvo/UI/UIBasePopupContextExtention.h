#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Korvo/UI/UIBasePopupParam.h"

/// Fluent setters of a popup record: each takes the record and returns it, for chaining:
/// `AddCloseCallback(SetPopupName(MyParam::Create(), "UIShop"), onClosed)`.
namespace Korvo::UI::UIBasePopupContextExtention
{

template <typename T> std::shared_ptr<T> SetPoupRoot(std::shared_ptr<T> t, Engine::Transform* poupRoot)
{
	t->popupRoot = poupRoot;
	return t;
}
template <typename T> std::shared_ptr<T> SetPopupName(std::shared_ptr<T> t, std::string popupName)
{
	t->popupName = std::move(popupName);
	return t;
}
/// The Add forms add after what the callback holds; the Set forms replace it (empty: clear).
template <typename T> std::shared_ptr<T> AddConfirmCallback(std::shared_ptr<T> t, PopupCallback::Function callback)
{
	t->OnConfirmCallback().Add(std::move(callback));
	return t;
}
template <typename T> std::shared_ptr<T> AddCancelCallback(std::shared_ptr<T> t, PopupCallback::Function callback)
{
	t->OnCancelCallback().Add(std::move(callback));
	return t;
}
template <typename T> std::shared_ptr<T> AddCloseCallback(std::shared_ptr<T> t, PopupCallback::Function callback)
{
	t->OnCloseCallback().Add(std::move(callback));
	return t;
}
template <typename T> std::shared_ptr<T> SetConfirmCallback(std::shared_ptr<T> t, PopupCallback::Function callback)
{
	t->OnConfirmCallback().Set(std::move(callback));
	return t;
}
template <typename T> std::shared_ptr<T> SetCancelCallback(std::shared_ptr<T> t, PopupCallback::Function callback)
{
	t->OnCancelCallback().Set(std::move(callback));
	return t;
}
template <typename T> std::shared_ptr<T> SetCloseCallback(std::shared_ptr<T> t, PopupCallback::Function callback)
{
	t->OnCloseCallback().Set(std::move(callback));
	return t;
}
template <typename T> std::shared_ptr<T> SetLockClose(std::shared_ptr<T> t, bool isLockClose)
{
	t->SetIsLockClose(isLockClose);
	return t;
}

} // namespace Korvo::UI::UIBasePopupContextExtention
