# Alley: the doctor, and why Granny left.
story 8

chapter 0
backdrop 14
narrator: Pepper Alley woke at dusk. Even the lanterns looked as if they had eaten something.
Wen left: I asked for the mild skewer. I can see through time.
Jin right: My lips are buzzing. Is it meant to be like kissing a bee?
Dun left: Nice.
Tao right: Excuse me, we're looking for the doctor.
Ma right: Tongue out. Hm. Worry, long walks, not enough sleep. Next.
Tao left: I'm not ill! I'm Yun's granddaughter.
Ma: I know. Same tongue.
Tao: Then she was here! What's the matter with her?
Ma: I don't discuss my patients.
Tao: So she's a patient!
Ma: Bother. I don't discuss that either.
Wen: Is there, by any chance, a blue bowl?
Ma: I grind things in it. You'll get it when you know why she came, and not from me.
Tao: That's not fair!
Ma: It's a promise. They seldom are. The stall next door is to let.
Dun: Why's it empty?
Ma: The last man sneezed into the chilli powder. We found his hat.
narrator hide: They took it by the week.

chapter 1
backdrop 14
narrator: Tao learned the skewers. They were served cold, in a broth that was anything but.
Tao left: One pot's red pepper and one's green. The red shouts, and the green sneaks up.
Wen right: What is that board, with all the names?
Ma right: The Alley record. Most skewers from the Widowmaker pot, at one sitting.
Jin left: Eleven, nine, twelve... I could buy my way on to that.
Dun right: Look at the top.
Tao: "An old lady. Ninety-four."
Wen: Ninety-four! Was she carried out?
Ma left: She asked when the spicy ones were coming.
Tao right: But Granny can't bear pepper. She says it's for people with nothing to say.
Jin: She once sent me out of the room for opening a jar of it.
Ma right: The whole Alley cheered. They carried her round on a door.
Tao left: She must have been proud.
Ma: It's a matter of public record that she was not.
Dun left: Let me try one.
narrator dim: He chewed. A single tear ran down into his beard, and steamed.
Dun: Nobody eats ninety-four.
Tao right: Not if they could tell they were eating them.
narrator hide: She went back to work, and threaded the same mushroom three times.

chapter 2
backdrop 14
narrator: Doctor Ma ate at their stall every night, standing up, between emergencies.
Ma right: You. Scholar. Less reading. You, rich man. Less everything.
Jin left: I have been told that I have a noble figure.
Ma: You've got two of them. And you, cook. When did you last sit down?
Tao left: I'm fine.
Ma: You've fed a feud, a ferry and six hundred people in a queue. Who feeds you?
Tao: I taste things.
Ma: It runs in the family. Wonderful at giving, and would rather die than be given to.
Tao: Is that a clue?
Ma: It's a diagnosis. Clues are extra.
Tao: Just tell me she isn't dying.
Ma: I can't discuss it. On another subject, some old women will outlive this wall.
Tao: Oh, thank goodness.
Ma: I was talking about masonry.
Dun left: Good wall.
narrator hide: The doctor left a prescription under her plate. It said, "Chair".

chapter 3
backdrop 3
narrator: Wen cleared the table, and laid out everything they knew, in skewers.
Wen left: Item. In Willow she drank the broth as though learning it by heart.
Dun right: Ferry. Asked if it was still sweet.
Wen: Item. She praised my mother's worst tea.
Dun: Bridge. Only said how it felt.
Jin left: She had that urchin describe cinnamon to her.
Wen right: Item, the salty sausage. Item, ninety-four skewers.
Jin: It is obvious. She is a spy.
Wen: And it grows worse from town to town, like a lamp going down.
Dun left: Tao's not said anything.
Wen: No. I think that Tao got there some time ago.
Tao left: Put them away, Wen. We need them for tomorrow.
Wen: It may be easier said aloud. All at once, like the oil.
Tao: If I say it, it'll be true.
Dun right: True anyway. Just lonelier.
Tao: I know. Give me till morning.
narrator hide: They left her the lamp, and the chair.

chapter 4
backdrop 2
narrator: Tao dreamed of a morning three years ago.
Yun right alone: This soup's got nothing in it. Who's been watering my salt?
Yun: And these peaches are like wet wool. It's a bad year for everything.
Tao left: Granny, the guests are sending the soup back. They say it's like the sea.
Yun: Do they? And what do you say?
Tao: I think it's lovely.
Yun: Your ears have gone red, child.
narrator dim: Granny had looked at the pot for a long time. Then she had taken off her apron.
Yun: It must be the salt. I'll go and get some better.
backdrop 14
Tao: Doctor! Wake up! She can't taste. It was going, and now it's gone.
Ma right: Yes.
Tao: She went round all her friends, to have everything one last time.
Ma: And to line up teachers for you, since she couldn't be one.
Tao: I lied about the soup. If I'd only said...
Ma: Then she'd have left a day sooner. It's nobody's fault. I do discuss that.
narrator hide: The doctor, who did not hold with hugging, administered one.

chapter 5
backdrop 2
narrator: By noon, Tao had decided to cure it.
Tao left: Ginger, ginseng, pickled plum, and this thing like a dried foot.
Ma right: Tried it.
Tao: Needles?
Ma: She looked like a hedgehog for a month.
Wen left: I have read of a hermit who stands people in a waterfall.
Ma: She told him he was doing it wrong.
Tao: There must be something! Everything can be mended. We mended a whole inn!
Ma: Some things are only old. It isn't a wound, girl. It's an evening.
Tao: But she's a cook. What's she for, if she can't...
Ma: Her words exactly. Do you believe them?
Tao: No! She's for being Granny!
Ma: Then that's the part that wants treating, and I haven't a herb for it.
Tao: I only know how to make things taste nice. It's the one thing she can't use.
Dun right: What's the foot for?
Ma left: That's my lunch.

chapter 6
backdrop 14
narrator: For the first time since the door fell in, Tao stayed in bed.
Wen left: Thirty orders of wontons, and no cook. We shall have to close.
Dun right: No. We've watched.
Jin left: I can do the folding. It is just like an envelope with a bribe in it.
Wen right: They call them "folded arms" here. Mine appears to be surrendering.
narrator dim: They boiled over twice. Jin lost a ring, and a customer found it.
Dun left: One bowl left. Best ones.
backdrop 3
Wen: Tao? We have brought you something. You are not to get up.
Tao left: You cooked?
Jin right: That one is mine. The one with the thumb mark.
narrator dim: They were burst, gluey, and cold in the middle. She ate every one.
Tao: These are terrible. It's the best dinner I've ever had.
Wen: Your ears are not red.
Tao: No. It's true. It doesn't taste of anything good, and it's still... Wait.
Dun right: There it is.
Tao: It's STILL the best dinner. Where are my shoes?

chapter 7
backdrop 18
narrator: Jin had been very cheerful all week. Dun found him behind the woodpile.
Jin right: I am inspecting the logs.
Dun left: Mm.
Jin: I have been practising that flatbread every night. Did you know?
Dun: Smelled it.
Jin: I was going to put it in front of her, and she would take one bite and say, "Well."
Dun: Just that?
Jin: It is her highest mark. I heard her give it once, to a duck.
Dun: And now she can't.
Jin: Forty years I put it off, to be good enough. I have missed it by three.
Dun: Lu took twenty. Hong, seven.
Jin: Is that supposed to help?
Dun: Everybody's late. Still go.
Jin: With what? She won't know it from a roof tile.
Dun: She burnt yours every night. Was it good?
Jin: It was charcoal, to be honest. That was not the... Oh.
Dun: Mm.
narrator hide: They inspected the logs together until the moon went down.

chapter 8
backdrop 14
narrator: On the longest night of the year, the Alley put away its pepper and made sweet rice balls.
Ma right: One night off. It lets the stomachs grow back.
Tao left: Why are they round?
Ma: For families coming together. Everyone eats one for each person who's away.
Wen left: One for Mother.
Dun right: One for Dou. One for the General. Three small.
Jin left: I suppose somebody ought to have one for that cat.
Tao right: Doctor, you've taken eleven.
Ma left: Patients who walked off before I'd finished. I keep them in mind.
Tao: Is one of them Granny?
Ma: The tough one.
Tao: She'll be on her own tonight, somewhere, thinking she's no use.
narrator dim: Tao held hers in the spoon. It was soft and heavy, and it warmed her face.
Tao: I haven't even tasted it yet, and I feel better. There's a lot of it that isn't taste.
Ma: There's a monk in the bamboo who goes on about that. I sent her, but she wouldn't listen.
Tao: I will.

chapter 9
backdrop 14
narrator: Doctor Ma rinsed out the blue bowl, and then, on reflection, rinsed it again.
Ma right: Don't serve anything in it for a month. It's had the foot in it.
backdrop goods 3
narrator: The word was smaller than the others, as if the hairpin had been getting tired.
backdrop 14
Tao left: "Warm."
Wen right: "Without a good warm". Two adjectives! She is toying with us.
Jin left: A good warm bank.
Dun right: Heart.
Wen left: Why, Dun. That is lovely. That must be it.
Tao right: It doesn't sound much like Granny.
Jin: No. She once told me that the heart is best braised.
Ma: Tongues out, before you go. Better. Better. Still two of you. And you?
Tao left: Aaah.
Ma: Sad, but eating. That's as healthy as anyone gets.
Tao: What do we owe you?
Ma: Tell her she missed her appointment. Tell her I'm furious, and it's any time she likes.
Tao: Come and tell her yourself, when we find her.
Ma: I never leave the Alley. Send me the address.
narrator hide: They left at dawn. It was three days before anything tasted cold.
