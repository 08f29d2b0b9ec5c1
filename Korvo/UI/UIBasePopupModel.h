#pragma once

#include <memory>
#include <string>

#include "Korvo/UI/UIBasePopupParam.h"

namespace Korvo::UI
{

/// What a framework popup shows during one visit: the record it was opened with.
class UIBasePopupModel
{
public:
	virtual ~UIBasePopupModel() = default;

	const std::shared_ptr<UIBasePopupParam<>>& BaseParam() const { return m_baseParam; }
	void SetBaseParam(std::shared_ptr<UIBasePopupParam<>> param) { m_baseParam = std::move(param); }
	/// From the record; null or empty without one.
	Engine::Transform* PopupRoot() const { return m_baseParam ? m_baseParam->popupRoot.Get() : nullptr; }
	std::string PopupName() const { return m_baseParam ? m_baseParam->popupName : std::string(); }
	std::string PopupPath() const { return m_baseParam ? m_baseParam->popupPath : std::string(); }

	/// Adds to the record's close callback (nothing without a record).
	void AddCloseCallback(PopupCallback::Function callback)
	{
		if (m_baseParam)
			m_baseParam->OnCloseCallback().Add(std::move(callback));
	}

	/// Keeps the record of this visit.
	virtual void OnEnter(std::shared_ptr<UIBasePopupParam<>> param) { m_baseParam = std::move(param); }
	/// Tells the record its popup closed.
	virtual void OnExit()
	{
		if (m_baseParam)
			m_baseParam->OnExit();
	}

private:
	std::shared_ptr<UIBasePopupParam<>> m_baseParam;
};

} // namespace Korvo::UI
