# Ember: Granny is found.
story 10

chapter 0
backdrop 16
narrator: They came up the pass in single file, wearing the tablecloths.
Wen left: I c-cannot say that we were not w-warned.
Jin right: I would give twenty restaurants for a sock.
Dun left: Light ahead.
backdrop 1
narrator: The Ember House had a fire in every table. They thawed in order of size.
Tao right: Hot pot! Everyone cooks their own. There's no chef at all.
Wen: That would be the attraction. They want someone to slice and to mind the broth.
Tao: Have they seen an old lady?
Wen: Only the one who washes up. She says that she has never cooked in her life.
Dun right: This plate's very clean.
Jin left: Let me see. Rim first, then the back, and dried with a twist. I was taught that.
Tao: So was I.
narrator dim: From behind the scullery door came a clatter, and a voice.
Yun right alone aside: Who has put a greasy ladle in with my cups? Were you raised in a ditch?
Tao left alone: I've thought for a thousand miles what I'd say. It's all gone.
Wen right: Take the job. It may come back.
Tao: Yes. I'll just slice some things first.
narrator hide: She sliced mutton until it was possible to read through it.

chapter 1
backdrop 2
narrator: On the third day, a plate came back to the kitchen with somebody behind it.
Yun right: Who cut this? It's with the grain at one end. I only ever knew one child who...
Tao left: Hello, Granny.
narrator dim: The plate did not fall. Granny had never dropped a plate, and did not start now.
Yun: Where's your coat?
Tao: It was the last word! You put it LAST!
Yun: You're taller. I guessed you would be.
Tao: You got it exactly.
Yun: Of course I did. Who's the wardrobe?
Dun left: Dun.
Wen right: And Wen, madam. I have long admired your use of suspense.
Yun left: Well, you've seen me. I'm quite well. I haven't found the salt yet, so you can run along.
Tao right: Granny, I know. I know about the peach, and the skewers, and everything.
Yun: That doctor!
Tao: She didn't say a word. I worked it out. Come home.
Yun: To do what? Sit in the corner, and be told that the soup is lovely?
Tao: I'm sorry about the soup.
Yun: I sent you round the best cooks alive so that you wouldn't need me. Did it work?
Tao: I... I can cook, yes. But...
Yun: Then that's that.
narrator hide: The scullery door shut. A moment later it opened, and a coat flew out.

chapter 2
backdrop 3
narrator: That night Tao sat down with her back against the scullery door.
Tao left: I'm not talking to you. I'm just sitting. It's a good coat.
Tao: Qing and Hong rubbed out the line.
narrator dim: There was silence, and the sound of a cup being dried.
Tao: Lu asked the captain.
Yun right aside: He never.
Tao: In four seconds. And Madam Shu says she misses arguing.
Yun aside: She stews her leaves. What about that child with the table?
Tao: Fat. And Flea's got shoes, and Yan opened the Gate.
Yun aside: I only sent you to learn the recipes. I didn't say meddle.
Tao: You picked nine people who were stuck, Granny.
Yun aside: Everybody's stuck. I picked nine who could cook.
Tao: What do you eat, now?
Yun aside: Rice. Standing up. It's like posting letters.
Tao: On your own?
Yun aside: I won't sit with people enjoying themselves. I make them careful.
Tao: That makes ten, then.
Yun aside: Ten what?
Tao: Nothing. Good night.
narrator hide: The same cup went on being dried for a long time.

chapter 3
backdrop 1
narrator: In the morning, ten blue bowls were waiting in the washing-up.
Yun right: This one's been used for bailing. And there's been a bird in this!
Dun left: Three.
Yun: My wedding set. I suppose you thought it was clever, carrying them all that way.
Wen left: May I ask, as an editor, why you did not simply write a note?
Yun: She'd have read it and come straight here, and learned nothing.
Wen: And if she had stopped at "Do not follow me"?
Yun: What do you mean? Why would she stop there?
Wen: It was eleven weeks between "me" and "without", madam.
Dun right: She went off her food.
narrator dim: Granny counted along the bowls with her finger. Then she counted again.
Yun left: Oh, my stars. I never thought where it broke. Off her food? Tao?
Wen right: She came on anyway.
Yun: The silly, stubborn, pig-headed... Where does she get it?
Dun: Mystery.
Yun: Don't you be wry at me, young man. Is she eating now?
Wen: You could come and see. She has lunch at noon, at a table.
narrator hide: Granny said that she was busy. But the door stayed open an inch.

chapter 4
backdrop 2
narrator: Jin had been hiding behind the cabbages for a week.
Yun right: Little Jin, I can see your stomach. Come out.
Jin left: Madam, you will not remember me. I have forty restaurants.
Yun: Are you wearing a vest?
Jin: ...No.
Yun: What's that behind your back?
Jin: It is nothing. It's a flatbread. I know that you can't... I burnt it all over.
narrator dim: She knocked on it. She broke it by her ear, and looked at the crumb.
Yun: Who did the kneading?
Jin: I did. I came to steal your secret, and I'm sorry, and I'm hungry.
Yun: There's no secret, you silly boy. You were thin, and I was fond of you.
Jin: Yes. That is the secret. I have had it explained.
narrator dim: She ate it to the last black crumb. It was very noisy.
Yun: Well.
narrator hide: Jin walked out into the snow and lay down in it, perfectly happy.

chapter 5
backdrop 2
narrator: Tao could not wait. She made all four lessons at once, and carried them in.
Tao left: Listen to this! Now smell that! Now watch the cabbage!
Yun right: What is all this? Why is my dinner doing tricks?
Tao: It's the other doors, Granny. You don't need to taste it!
Yun: You've been at that monk.
Tao: Just try. We'll all stand here and watch.
narrator dim: Four faces leaned in hopefully. Granny put down her spoon.
Yun: I was the best cook in three provinces. I won't be fed like a sick parrot.
Tao: I didn't mean...
Yun: It's very clever, and I'm obliged to you. Take it away.
backdrop 16
Tao: I did everything he taught me.
Wen right: It was a little like the radish swan.
Tao: I stood behind her. At a respectful distance. Oh, I'm cook number forty-two!
Dun right: Forgot the roof.
Tao: I made it all for her. She's never once sat down to a meal that was about her.
Wen: What does she like a meal to be about?
Tao: Other people doing it wrong.
narrator hide: She stood quite still, while the snow piled up on an idea.

chapter 6
backdrop 3
narrator: Tao needed a great many people who could be relied on to do it wrong.
Tao left: Everyone who had a bowl. Here, by New Year's Eve, with something for the pot.
Wen right: That is nine towns in twelve days. The ox cannot do it.
Jin left: I cannot buy anything that fast. I have asked.
Dun right: Dust.
Wen left: In the snow? Oh no.
Lark right: Hello! Is this the lighthouse? It's high enough!
Tao: Lark, these have to get there. Really get there, on time. It's for Granny.
Lark: Oh. Then you'd better ask someone else. I do know, you know. That I'm no good.
Tao: You found Lan's parents. You've found us five times.
Lark: Only by accident. I always end up exactly where I'm not going.
Wen: Always? Without exception?
Lark: Never missed.
Wen: Then it is a method! Miss Lark, on no account take this to Willow.
Lark: Not Willow. Right.
Wen: Keep well away from Ferry, Canal and Bridge. Here is a list of places to avoid.
Lark: I'll do my very best!
narrator dim: She shot off the mountain like a dropped plate.
Jin: Will that work?
Wen right: She was in Willow before you finished asking.

chapter 7
backdrop 16
narrator: New Year's Eve came, and the pass was empty. Then somebody was heard arguing.
Qing right: I said left at the pine. We've brought the clear broth.
Hong left: And the red! I've been crying since the foothills!
Yu right: Fish! We stopped twice on the way, just to look at things!
Shu left: Tea. Wen, you were quite right about the onions.
Dou right: I brought the tofu. And, um, they wouldn't stay behind.
Honk left: HONK.
Dun right: Ma'am. They've grown.
Lan left: I grew these greens myself! In dirt! Fu's carrying Mother!
Flea right: Meatballs. Nearly round. Madam Shen's had the tooth out, and she's a lamb.
Yan left: I am on leave. I have a form for it, but I did not bring it!
Ma right: Green pepper. I'm not here. I never leave the Alley.
Kong left: I have brought some hot water. It has been a long way, and is now a different lesson.
Tao right: You all came. But there's one thing missing, and it's too far.
Cat left: If you mean this jar, I have sat on it for a thousand miles. The ox is a bore.
Tao: You left the inn?
Cat: The mice are minding it. Where is the old woman? She owes me three years of chin.
Tao: In the scullery. Now listen, everyone. Nobody is to be careful.
narrator hide: They assured her that it would be no trouble.

chapter 8
backdrop 1
narrator: The noise reached the scullery at six. Granny bore it until five past.
Jin left: I shall put all the tofu in first, and stir it hard!
Hong right: Fish for half an hour, I always say!
Yun right: HALF AN HOUR? Give me that! Move! Who's been let near this pot?
Tao left: We can't seem to manage, Granny. There's a stool, if you need to reach.
Yun: Mutton, eight dips. Listen to it, it tells you. Shu, that tea's stewed.
Shu left: It is not. How I have missed you.
backdrop goods 9
narrator hide: It roared and steamed, red on one side and clear on the other, with no line between.
backdrop 1
narrator: Things kept arriving in Granny's bowl. She was far too busy to notice eating them.
Yun: That one bounced. And what's this green devil? My lips are ringing like a bell!
Lan left: Can I have a bit of yours? It's better out of other people's.
Yun: So it is. Who told you that? Pass the soft one again.
Wen left aside: Fourth bowl. I am not counting. It is the fourth.
Yun: Tao. This was a trick.
Tao: Yes, Granny. How is it?
Yun: I can't taste a thing. It's delicious.
narrator hide: Her ears stayed exactly the colour they were.

chapter 9
backdrop 3
narrator: Near midnight, Tao set the last jar on the table, and broke the seal.
Yun right: That was for your wedding.
Tao left: I'd rather have it now, with everybody. Put your nose right in.
Yun: It's no use, child, I can't... Wet clay. It was raining. I had you in my other arm.
Tao: You can smell it?
Yun: No. Nearly. You were purple, and you bit me. Best day I ever had.
narrator dim: They filled the ten blue bowls, and every cup in the house.
Yun: I thought I'd nothing left to give you.
Tao: I didn't come to be given anything. I'm just glad to see you.
Yun: Hm. That's good. Who said that?
Tao: Some old woman. Will you come home now?
Yun: Certainly not. I said I was going for salt, and I won't be made a liar.
Wen left: The sea is four towns off. Lake, Lotus, Dawn and Harbor. It is ruinous.
Dun right: Packed already.
Cat left: I shall expect fish.
narrator hide: Outside, the new year came over the mountains. Everyone had a coat.
