// game/flow/ui: the game's HUD, popups and floating texts.
#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/Singletons/MonoSingleton.h"
#include "Korvo/Util/Util.h"
#include "engine/Ref.h"
#include "engine/TypeName.h"
#include "game/flow/ui/BaseUIPopup.h"

/// The popups of the "Game" scene: opens them from their templates under its own object, keeps
/// them on a stack (the last opened on top) and closes them: release, then destroy. It goes
/// with the scene, and a reload drops the stack without releasing the popups; what they hold
/// (the pause, message handlers) goes with them.
class UIPopupManager : public Korvo::MonoSingleton<UIPopupManager>
{
public:
	/// Items in the order pushed, the top last. Items destroyed elsewhere drop out by themselves.
	template <typename T> class SimpleStack
	{
	public:
		void Push(T* item) { items.emplace_back(item); }
		/// Takes the top off; null when empty.
		T* Pop()
		{
			DropDestroyed();
			if (items.empty())
				return nullptr;
			T* top = items.back().Get();
			items.pop_back();
			return top;
		}
		/// The top; null when empty.
		T* Current()
		{
			DropDestroyed();
			return items.empty() ? nullptr : items.back().Get();
		}
		int Count()
		{
			DropDestroyed();
			return static_cast<int>(items.size());
		}
		/// Takes the first occurrence out.
		void Remove(T* item)
		{
			const auto found = std::find(items.begin(), items.end(), item);
			if (found != items.end())
				items.erase(found);
		}
		/// Takes the item at the index (from the bottom) out; nothing for an index outside.
		void RemoveAt(int index)
		{
			DropDestroyed();
			if (!Korvo::Util::OutOfRange(index, items))
				items.erase(items.begin() + index);
		}
		/// Takes the top-most U out and returns it; null when no item is a U.
		template <typename U> U* RemoveAs()
		{
			DropDestroyed();
			for (auto at = items.rbegin(); at != items.rend(); ++at)
				if (U* match = dynamic_cast<U*>(at->Get()))
				{
					items.erase(std::next(at).base());
					return match;
				}
			return nullptr;
		}

		std::vector<Engine::Ref<T>> items;

	private:
		void DropDestroyed()
		{
			std::erase_if(items, [](const Engine::Ref<T>& item) { return !item; });
		}
	};

	static constexpr std::string_view kTemplateFolder = "Prefab/UI/";

	/// The manager of a scene, on an object stretched over `canvas`, so that its popups cover
	/// the screen above what the canvas sorts below.
	static UIPopupManager* Create(Engine::Transform* canvas);

	/// Opens the popup of class T from the template named after the class, with `param` as its
	/// parameter: clones it under this object, sets the parameter, initialises it, stacks it.
	/// Null, with a log line naming the template, when the template is missing or has no T at
	/// its root. A popup that closed itself while initialising is returned too, released and
	/// going at the end of the frame, so that waiting for it still works.
	template <typename T> T* OpenPopup(std::any param = {})
	{
		return OpenPopup<T>(GetPopupName<T>(), std::move(param));
	}
	/// The same from the template "Prefab/UI/" + `name`.
	template <typename T> T* OpenPopup(std::string_view name, std::any param)
	{
		T* popup = Korvo::Util::LoadInstantiate<T>(std::string(kTemplateFolder) + std::string(name));
		if (popup)
			Show(popup, std::move(param));
		return popup;
	}
	/// The class name of T as templates are named after it ("UIUpgradePopup").
	template <typename T> static const std::string& GetPopupName() { return Engine::TypeName<T>(); }

	/// Closes the top-most popup of class T (one that is still initialising counts as the top);
	/// nothing when there is none.
	template <typename T> void ClosePopup()
	{
		if (CloseWhileOpening([](BaseUIPopup* popup) { return dynamic_cast<T*>(popup) != nullptr; }))
			return;
		Close(stack.template RemoveAs<T>());
	}
	/// Closes the top popup (one still initialising counts as the top); nothing when there is none.
	void ClosePopup();
	/// Closes popups from the top until none is left.
	void ClearPopup();
	/// The top popup; null when none is open.
	BaseUIPopup* Current() { return stack.Current(); }

	SimpleStack<BaseUIPopup> stack;

protected:
	bool WantsUpdates() const override { return false; }

private:
	struct Opening
	{
		Engine::Ref<BaseUIPopup> popup;
		bool closeRequested = false;
	};

	/// Places, parameterises, initialises and stacks a fresh clone, or closes it when it asked
	/// to be closed while initialising.
	void Show(BaseUIPopup* popup, std::any param);
	/// Marks the most recent popup still initialising that matches for closing once its
	/// Initialize returns; false when there is none.
	template <typename Match> bool CloseWhileOpening(Match match)
	{
		for (auto at = m_opening.rbegin(); at != m_opening.rend(); ++at)
			if (at->popup && !at->closeRequested && match(at->popup.Get()))
				return at->closeRequested = true;
		return false;
	}
	/// Release, then destroy; nothing for null.
	static void Close(BaseUIPopup* popup);

	/// Popups whose Initialize is running, innermost last (an Initialize may open another popup).
	std::vector<Opening> m_opening;
};
