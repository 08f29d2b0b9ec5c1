#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// What a toast shows and where: sent as the one parameter of "OnToast". Create gives a centred
/// toast in a 36-point font; the setters change one field and return the toast, so they chain.
struct SampleToastParam
{
	std::string text;
	Engine::Vector3 position{0.0f, 0.0f, 0.0f};
	Engine::Vector2 pivot{0.5f, 0.5f};
	Engine::Vector2 anchorMin{0.5f, 0.5f};
	Engine::Vector2 anchorMax{0.5f, 0.5f};
	int fontSize = 36;

	static SampleToastParam Create(std::string text)
	{
		SampleToastParam param;
		param.text = std::move(text);
		return param;
	}
	SampleToastParam& SetText(std::string value)
	{
		text = std::move(value);
		return *this;
	}
	SampleToastParam& SetPosition(Engine::Vector3 value)
	{
		position = value;
		return *this;
	}
	SampleToastParam& SetAnchorMin(float x, float y)
	{
		anchorMin = {x, y};
		return *this;
	}
	SampleToastParam& SetAnchorMax(float x, float y)
	{
		anchorMax = {x, y};
		return *this;
	}
	SampleToastParam& SetPivot(Engine::Vector2 value)
	{
		pivot = value;
		return *this;
	}
	SampleToastParam& SetFontSize(int value)
	{
		fontSize = value;
		return *this;
	}
};
